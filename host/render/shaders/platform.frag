#version 120

uniform vec3 roomMax;
uniform float opacity;

varying vec3 scenePosition;

const vec3 kPlate = vec3(0.150, 0.168, 0.208);
const vec3 kGrid = vec3(0.42, 0.47, 0.57);
const vec3 kFront = vec3(0.24, 0.55, 0.99);
const vec3 kAxisX = vec3(0.85, 0.38, 0.38);
const vec3 kAxisY = vec3(0.36, 0.74, 0.50);

// How much of this pixel is covered by lines along both axes that lie `away` mm from it.
vec2 lines(vec2 away) { return 1.0 - min(abs(away) / fwidth(scenePosition.xy), 1.0); }

float grid(float pitch) {
    vec2 cover = lines((fract(scenePosition.xy / pitch + 0.5) - 0.5) * pitch);
    return max(cover.x, cover.y);
}

void main() {
    vec2 axes = lines(scenePosition.xy) * step(0.0, scenePosition.yx);
    vec2 rim = lines(0.6 * (roomMax.xy - abs(scenePosition.xy)));
    float front = lines(vec2(0.3 * (scenePosition.y + roomMax.y))).y;

    vec3 shade = mix(kPlate, kGrid, max(max(0.22 * grid(10.0), 0.45 * grid(50.0)), max(rim.x, rim.y)));
    shade = mix(shade, kAxisX, 0.7 * axes.y);
    shade = mix(shade, kAxisY, 0.7 * axes.x);
    gl_FragColor = vec4(mix(shade, kFront, front), opacity);
}
