#version 300 es
// Lit meshes, drawn instanced: one model matrix and colour per instance, a colour per vertex.
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 iM0;
layout(location = 4) in vec4 iM1;
layout(location = 5) in vec4 iM2;
layout(location = 6) in vec4 iM3;
layout(location = 7) in vec4 iColor;
layout(location = 8) in vec4 aColor;
uniform mat4 uViewProj;
uniform bool uSwell;
uniform vec4 uSwellAnchor;
uniform float uSwellMax;
uniform float uSwellRatio;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
out vec3 vWorld;  // the distance is taken per pixel: big faces would smear it
void main() {
  mat4 m = mat4(iM0, iM1, iM2, iM3);
  vec4 world = m * vec4(aPos, 1.0);
  // Normals go through the inverse scale: for m = R*S, R*S^-1*n = m * (n / s^2).
  vec3 s2 = vec3(dot(m[0].xyz, m[0].xyz), dot(m[1].xyz, m[1].xyz), dot(m[2].xyz, m[2].xyz));
  vNormal = normalize(mat3(m) * (aNormal / max(s2, vec3(1e-8))));
  if (uSwell && uSwellMax > 0.0) {
    vec3 away = world.xyz - uSwellAnchor.xyz;
    float k = clamp(1.0 - length(away) / uSwellMax, 0.0, 1.0);
    world.xyz += away * (uSwellRatio * k);
  }
  vUv = aUv;
  vColor = iColor * aColor;
  vWorld = world.xyz;
  gl_Position = uViewProj * world;
}
