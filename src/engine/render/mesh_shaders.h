// The shaders of meshes: the glossy toy shading, outlines and cast shadows.
#pragma once

#include <string_view>

namespace engine::shaders {

// What every vertex shader below starts with. The locations are those of MeshBuffers.
constexpr std::string_view MeshInputs = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 vertexNormal;
layout(location = 2) in vec3 weldedNormal;
layout(location = 3) in vec4 fixedColorAndGloss;
layout(location = 4) in vec4 sharesAndRoles;
layout(location = 5) in mat4x3 toWorld;
layout(location = 9) in vec4 tintAndPalette;
uniform mat4 worldToClip;
uniform mat3 worldToEye;

vec4 WorldPosition() { return vec4(toWorld * vec4(position, 1), 1); }

// Dividing by the squared scales keeps a normal upright on a stretched mesh.
vec3 ToEye(vec3 normal) {
    vec3 squaredScale = vec3(dot(toWorld[0], toWorld[0]), dot(toWorld[1], toWorld[1]), dot(toWorld[2], toWorld[2]));
    return normalize(worldToEye * (mat3(toWorld) * (normal / squaredScale)));
}
)";

// The paint is a fixed colour plus two shares of palette colours: 0.1 fixed and a share of 0.5 in
// a role of 0.6 make 0.4. The role picks the column and the palette number the row; texelFetch
// reads that exact texel, as filtering would mix in neighbouring palettes. The sum is clamped
// before it is tinted, so 1.1 under a tint of 0.5 gives 0.5, not 0.55. Gloss is flat, so it
// reaches the fragment shader without interpolation; a negative one makes that shader show the
// base colour with no lighting.
constexpr std::string_view ShadedVertex = R"(
uniform sampler2D palettes;
out vec3 normal;
out vec3 base;
flat out float gloss;

vec3 Role(float role) { return texelFetch(palettes, ivec2(role, tintAndPalette.w), 0).rgb; }

void main() {
    vec3 paint = fixedColorAndGloss.rgb + sharesAndRoles.x * Role(sharesAndRoles.z)
                                        + sharesAndRoles.y * Role(sharesAndRoles.w);
    base = clamp(paint, 0.0, 1.0) * tintAndPalette.rgb;
    gloss = fixedColorAndGloss.w;
    normal = ToEye(vertexNormal);
    gl_Position = worldToClip * WorldPosition();
})";

// The lights are fixed to the eye, so a model looks the same whichever way the camera faces.
constexpr std::string_view ShadedFragment = R"(
in vec3 normal;
in vec3 base;
flat in float gloss;
out vec4 result;

const vec3 KeyLight = normalize(vec3(-0.4, 0.7, 0.6));
const vec3 Highlight = normalize(vec3(-0.3, 0.5, 0.81));
const vec2 RimLight = vec2(0.9, -0.3);
const vec3 ShadeFilter = vec3(0.86, 0.74, 0.88);
const vec3 RimFilter = vec3(1, 0.85, 0.7);
const vec3 EdgeFilter = vec3(0.5, 0.32, 0.48);

void main() {
    vec3 n = normalize(normal);

    float facing = dot(n, KeyLight);
    float light = 0.6 * smoothstep(-0.05, 0.25, facing) + 0.4 * smoothstep(0.3, 1.0, facing);
    vec3 color = mix(base * mix(base, vec3(1), 0.65) * ShadeFilter, base * 1.04 + 0.03, light);

    float edge = 1.0 - max(n.z, 0.0);
    color += 0.26 * smoothstep(0.35, 0.65, edge) * max(dot(n.xy, RimLight), 0.0) * RimFilter;
    color = mix(color, base * EdgeFilter, 0.7 * smoothstep(0.64, 0.92, edge));

    float shine = max(dot(n, Highlight), 0.0);
    float shine4 = (shine * shine) * (shine * shine);
    color += gloss * (0.42 * smoothstep(0.972, 0.986, shine) + 0.12 * shine4 * shine4 * shine4);

    result = vec4(gloss < 0.0 ? base : color, 1);
})";

// Swells the mesh on the screen. It also comes nearer, or the ground would hide the outline's lower side.
constexpr std::string_view OutlineVertex = R"(
uniform vec2 width;
uniform vec3 approach;

void main() {
    vec2 outward = ToEye(weldedNormal).xy;
    gl_Position = worldToClip * WorldPosition();
    gl_Position.xy += outward / max(length(outward), 0.3) * width * gl_Position.w;
    vec4 nearer = worldToClip * (WorldPosition() + vec4(approach, 0));
    gl_Position.z = nearer.z / nearer.w * gl_Position.w;
})";

// Slides each vertex along the ray to the ground's height. From y = 2 to a ground at 0 with the
// ray (0.6, -0.8, 0), the factor is 2.5 and the vertex moves by (1.5, -2, 0). A vertex below the
// ground gets a negative factor and moves back up the ray. The ray must not be level, as its y is
// the divisor; Light::Sun only returns lights whose y is below -0.1.
constexpr std::string_view CastShadowVertex = R"(
uniform vec3 ray;
uniform float groundHeight;

void main() {
    vec4 world = WorldPosition();
    world.xyz += ray * (groundHeight - world.y) / ray.y;
    gl_Position = worldToClip * world;
})";

// Serves outlines and cast shadows alike. Shadows are blended as premultiplied colour, so the
// alpha is multiplied in here: (0.2, 0.2, 0.4) at 0.5 becomes (0.1, 0.1, 0.2). Outlines come with
// an alpha of 1 and are unchanged.
constexpr std::string_view PlainFragment = R"(
uniform vec4 color;
out vec4 result;

void main() { result = vec4(color.rgb * color.a, color.a); })";

}  // namespace engine::shaders
