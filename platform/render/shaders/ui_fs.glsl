#version 300 es
// 2D modes: 0 an image, 1 a glyph (coverage in the atlas), 2 a flat colour, 3 a rounded box (its
// signed distance), each clipped to its rectangle.
precision highp float;
in vec2 vUv;
in vec4 vColor;
in vec2 vLocal;
in vec2 vPix;
flat in vec4 vParams;
flat in vec4 vClip;
uniform sampler2D uImage;
uniform sampler2D uAtlas;
out vec4 oColor;
void main() {
  if (vPix.x < vClip.x || vPix.y < vClip.y || vPix.x >= vClip.z || vPix.y >= vClip.w) discard;
  int mode = int(vParams.x + 0.5);
  vec4 c = vColor;
  if (mode == 0) {
    c *= texture(uImage, vUv);
  } else if (mode == 1) {
    c.a *= texture(uAtlas, vUv).r;
  } else if (mode == 3) {
    vec2 h = vParams.zw * 0.5;
    vec2 q = abs(vLocal - h) - (h - vec2(vParams.y));
    float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - vParams.y;
    c.a *= clamp(0.5 - d, 0.0, 1.0);
  }
  if (c.a <= 0.0) discard;
  oColor = c;
}
