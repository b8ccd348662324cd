#version 300 es
// aRound 0: a flat quad; 1: a disc with a soft rim (particles); 2: a blob that fades from its
// centre out (contact shadows).
precision highp float;
in vec4 vColor;
in vec2 vUv;
in float vRound;
in float vClear;
uniform vec3 uFogColor;
out vec4 oColor;
void main() {
  vec4 c = vColor;
  if (vRound > 0.5) {
    float d = length(vUv - 0.5) * 2.0;
    c.a *= vRound > 1.5 ? 1.0 - smoothstep(0.35, 1.0, d) : clamp((1.0 - d) * 4.0, 0.0, 1.0);
    if (c.a <= 0.0) discard;
  }
  oColor = vec4(mix(uFogColor, c.rgb, clamp(vClear, 0.0, 1.0)), c.a);
}
