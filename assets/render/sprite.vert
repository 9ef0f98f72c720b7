#version 300 es

layout(location = 0) in vec2 inPosition;
layout(location = 1) in vec2 inUv;
layout(location = 2) in vec2 inLocal;
layout(location = 3) in vec3 inParameters;
layout(location = 4) in vec4 inColor;
layout(location = 5) in vec4 inEffectColor;
layout(location = 6) in vec3 inFlags;

uniform vec2 targetSize;

out vec4 uvAndLocal;
out vec4 color;
flat out vec4 effectColor;
flat out vec3 parameters;
flat out vec3 flags;

void main() {
    gl_Position = vec4(inPosition / targetSize * 2.0 - 1.0, 0.0, 1.0);
    uvAndLocal = vec4(inUv, inLocal);
    color = inColor;
    effectColor = inEffectColor;
    parameters = inParameters;
    flags = inFlags;
}
