#version 300 es
// The sky: the sky colour overhead blending to the horizon colour (the fog's) at the horizon and
// below, by the height of the view ray through each pixel.
precision highp float;
in vec2 vNdc;
uniform mat4 uInvViewProj;
uniform vec3 uSkyTop;
uniform vec3 uSkyHorizon;
out vec4 oColor;
void main() {
  vec4 near = uInvViewProj * vec4(vNdc, -1.0, 1.0);
  vec4 far = uInvViewProj * vec4(vNdc, 1.0, 1.0);
  vec3 dir = normalize(far.xyz / far.w - near.xyz / near.w);
  float t = clamp(dir.y * 2.5, 0.0, 1.0);
  oColor = vec4(mix(uSkyHorizon, uSkyTop, sqrt(t)), 1.0);
}
