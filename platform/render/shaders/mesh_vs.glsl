#version 300 es
// Lit meshes, drawn instanced: a model matrix, a colour and three tints per instance; a colour and a
// tint slot per vertex.
// The faces are flat, so the light is worked out per vertex, where it costs a few hundred vertices
// instead of every pixel: a warm sun and a hemisphere ambient (sky colour from above, ground
// colour from below). The fog goes by depth along the view: an affine function of the position,
// so it stays exact when interpolated across the ground's big faces.
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 iM0;
layout(location = 4) in vec4 iM1;
layout(location = 5) in vec4 iM2;
layout(location = 6) in vec4 iM3;
layout(location = 7) in vec4 iColor;
layout(location = 8) in vec4 aColor;
layout(location = 9) in float aTint;  // 0: the vertex's colour; 1 to 3: the instance's tint of that slot
layout(location = 10) in vec4 iTint1;
layout(location = 11) in vec4 iTint2;
layout(location = 12) in vec4 iTint3;
uniform mat4 uViewProj;
uniform bool uSwell;
uniform vec4 uSwellAnchor;
uniform float uSwellMax;
uniform float uSwellRatio;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform vec4 uFogPlane;  // dot(world, xyz) + w: 1 where the fog starts, 0 where it is whole
out vec4 vColor;
out vec2 vUv;
out float vClear;  // how much of the lit colour shows through the fog
void main() {
  mat4 m = mat4(iM0, iM1, iM2, iM3);
  vec4 world = m * vec4(aPos, 1.0);
  // Normals go through the inverse scale: for m = R*S, R*S^-1*n = m * (n / s^2).
  vec3 s2 = vec3(dot(m[0].xyz, m[0].xyz), dot(m[1].xyz, m[1].xyz), dot(m[2].xyz, m[2].xyz));
  vec3 n = normalize(mat3(m) * (aNormal / max(s2, vec3(1e-8))));
  if (uSwell && uSwellMax > 0.0) {
    vec3 away = world.xyz - uSwellAnchor.xyz;
    float k = clamp(1.0 - length(away) / uSwellMax, 0.0, 1.0);
    world.xyz += away * (uSwellRatio * k);
  }
  vec4 tint = aTint < 0.5 ? vec4(0.0) : aTint < 1.5 ? iTint1 : aTint < 2.5 ? iTint2 : iTint3;
  vec4 base = iColor * vec4(mix(aColor.rgb, tint.rgb, tint.a), aColor.a);
  vec3 ambient = mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5);
  vColor = vec4(base.rgb * (ambient + uLightColor * max(dot(n, -uLightDir), 0.0)), base.a);
  vUv = aUv;
  vClear = dot(world.xyz, uFogPlane.xyz) + uFogPlane.w;
  gl_Position = uViewProj * world;
}
