#version 300 es
// One program per 2D mode, chosen by MODE: 0 an image, 1 a glyph (coverage in the atlas), 2 a flat
// colour, 3 a rounded box (its signed distance), each clipped to its rectangle. Software GL runs
// every branch of a shader for every pixel, so a box pays for no texture and text for no distance.
// CLIPPED adds the clip test, for quads that cross their clip rectangle.
precision highp float;
in vec2 vUv;
in vec4 vColor;
in vec2 vLocal;
flat in vec4 vParams;
#ifdef CLIPPED
in vec2 vPix;
flat in vec4 vClip;
#endif
uniform sampler2D uImage;
uniform sampler2D uAtlas;
out vec4 oColor;
void main() {
#ifdef CLIPPED
  if (vPix.x < vClip.x || vPix.y < vClip.y || vPix.x >= vClip.z || vPix.y >= vClip.w) discard;
#endif
  vec4 c = vColor;
#if MODE == 0
  c *= texture(uImage, vUv);
#elif MODE == 1
  c.a *= texture(uAtlas, vUv).r;
#elif MODE == 3
  vec2 h = vParams.zw * 0.5;
  vec2 q = abs(vLocal - h) - (h - vec2(vParams.y));
  float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - vParams.y;
  c.a *= clamp(0.5 - d, 0.0, 1.0);
#endif
  if (c.a <= 0.0) discard;
  oColor = c;
}
