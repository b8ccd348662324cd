#version 300 es
// One light set-up for every theme: a warm sun, a hemisphere ambient (sky colour from above,
// ground colour from below) and linear distance fog towards the horizon colour.
precision highp float;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
in vec3 vWorld;
uniform vec3 uCameraPos;
uniform sampler2D uTex;
uniform bool uHasTex;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform bool uFog;
uniform vec3 uFogColor;
uniform vec2 uFogRange;
out vec4 oColor;
void main() {
  vec4 base = vColor;
  if (uHasTex) base *= texture(uTex, vUv);
  vec3 n = normalize(vNormal);
  float ndl = max(dot(n, -uLightDir), 0.0);
  vec3 ambient = mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5);
  vec3 rgb = base.rgb * (ambient + uLightColor * ndl);
  if (uFog) {
    float f = clamp((uFogRange.y - distance(vWorld, uCameraPos)) / max(uFogRange.y - uFogRange.x, 1e-4), 0.0, 1.0);
    rgb = mix(uFogColor, rgb, f);
  }
  oColor = vec4(rgb, base.a);
}
