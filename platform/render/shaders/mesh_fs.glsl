#version 300 es
// The lit colour from the vertices, times the material's texture when it has one (TEXTURED),
// through the fog. Software GL shades every pixel on the CPU: nothing here could be per vertex.
precision highp float;
in vec4 vColor;
in float vClear;
uniform vec3 uFogColor;
#ifdef TEXTURED
in vec2 vUv;
uniform sampler2D uTex;
#endif
out vec4 oColor;
void main() {
  vec4 c = vColor;
#ifdef TEXTURED
  c *= texture(uTex, vUv);
#endif
  oColor = vec4(mix(uFogColor, c.rgb, clamp(vClear, 0.0, 1.0)), c.a);
}
