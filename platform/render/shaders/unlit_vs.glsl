#version 300 es
// Camera-facing quads (lines, particles) and ground-lying contact shadows.
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec2 aUv;
layout(location = 3) in float aRound;
uniform mat4 uViewProj;
uniform vec4 uFogPlane;  // as the lit meshes' fog
out vec4 vColor;
out vec2 vUv;
out float vRound;
out float vClear;
void main() {
  vColor = aColor;
  vUv = aUv;
  vRound = aRound;
  vClear = dot(aPos, uFogPlane.xyz) + uFogPlane.w;
  gl_Position = uViewProj * vec4(aPos, 1.0);
}
