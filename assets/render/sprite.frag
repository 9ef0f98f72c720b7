#version 300 es
// The only fragment shader: every material is a mode of it, so nothing has to break a batch.
// Texels and the result have premultiplied alpha.

precision highp float;

const int Flash = 1;
const int Tint = 2;
const int Gold = 3;
const int Grey = 4;
const int Shine = 5;
const int ArcBand = 6;
const int Glyph = 7;

const vec3 GoldShade = vec3(0.30, 0.13, 0.03);
const vec3 GoldGain = vec3(1.30, 1.08, 0.36);

uniform mediump sampler2DArray pages;

in vec4 uvAndLocal;
in vec4 color;
flat in vec4 effectColor;
flat in vec3 parameters;
flat in vec3 flags; // mode, page, additive

out vec4 result;

// How much of the band between two radii, within an angle of 'up', covers this place.
float arcCoverage(vec2 place) {
    float radius = length(place);
    float ring = min(radius - parameters.y, parameters.z - radius);
    float cosine = parameters.x;
    float wedge = place.y * sqrt(1.0 - cosine * cosine) - abs(place.x) * cosine;
    return clamp(min(ring, cosine < -0.999 ? 1.0 : wedge) * 80.0 + 0.5, 0.0, 1.0);
}

void main() {
    int mode = int(flags.x + 0.5);
    vec2 local = uvAndLocal.zw;
    vec4 texel = texture(pages, vec3(uvAndLocal.xy, flags.y));
    float light = dot(texel.rgb, vec3(0.299, 0.587, 0.114));

    // Most modes come down to blending towards another colour.
    vec3 towards = effectColor.rgb * texel.a;
    float strength = mode == Flash || mode == Gold || mode == Tint ? effectColor.a : 0.0;
    if (mode == Tint) towards = effectColor.rgb * (light * 1.25 + 0.12 * texel.a);
    if (mode == Gold) texel.rgb = min(GoldShade * texel.a * 0.6 + GoldGain * light, texel.a);
    if (mode == Grey) texel.rgb = vec3(light);
    if (mode == Shine) {
        float across = 0.5 + local.x * 0.4 - local.y * 0.1;
        strength = effectColor.a * clamp(2.0 - abs(across - parameters.x) * 16.0, 0.0, 1.0);
    }
    texel.rgb = mix(texel.rgb, min(towards, texel.a), strength);

    if (mode == ArcBand) texel *= arcCoverage(local);
    if (mode == Glyph) texel = vec4(clamp((texel.a - parameters.x) * parameters.y + 0.5, 0.0, 1.0));

    result = texel * vec4(color.rgb, 1.0 - flags.z) * color.a;
}
