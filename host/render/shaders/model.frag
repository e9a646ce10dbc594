#version 120

uniform vec4 color;
uniform float opacity;
uniform bool mirrored;
uniform vec3 roomMin;
uniform vec3 roomMax;
uniform float shownBottom;
uniform float shownTop;
uniform float overhangCos;
uniform float waterLevel;
uniform mat4 viewMatrix;

varying vec3 scenePosition;
varying vec3 turnedPosition;

const vec3 kBeyondRoom = vec3(0.95, 0.25, 0.22);
const vec3 kSection = vec3(0.98, 0.72, 0.30);
const vec3 kOverhang = vec3(0.93, 0.42, 0.62);
const vec3 kWaterLine = vec3(0.30, 0.90, 0.50);
const float kRoomTolerance = 0.05;  // mm
const float kUnclipped = 1e8;       // mm

// The lights travel with the camera: a key light at the upper left, a fill at the right, and the sky.
vec3 lit(vec3 base, vec3 normal) {
    const vec3 key = vec3(-0.42, 0.57, 0.71);
    const vec3 fill = vec3(0.80, -0.18, 0.57);
    float light = 0.30 + 0.05 * normal.y + 0.10 * normal.z + 0.50 * max(dot(normal, key), 0.0)
                + 0.20 * max(dot(normal, fill), 0.0);
    float gloss = pow(max(dot(normal, normalize(key + vec3(0.0, 0.0, 1.0))), 0.0), 40.0);
    return base * light + 0.14 * gloss;
}

void main() {
    vec3 normal = normalize(cross(dFdx(turnedPosition), dFdy(turnedPosition)));
    float risePerPixel = fwidth(scenePosition.z);
    if (scenePosition.z > shownTop || scenePosition.z < shownBottom) discard;

    // Through a cut one sees the backs of faces. Drawn in one flat colour, they look like the cut's solid face.
    bool clipped = shownTop < kUnclipped || shownBottom > -kUnclipped;
    if (clipped && gl_FrontFacing == mirrored) {
        gl_FragColor = vec4(kSection, opacity);
        return;
    }
    bool beyond = distance(scenePosition, clamp(scenePosition, roomMin, roomMax)) > kRoomTolerance;
    bool overhangs = -dot(normal, viewMatrix[2].xyz) > overhangCos;
    vec3 shaded = lit(beyond ? kBeyondRoom : overhangs ? kOverhang : color.rgb, normal);
    bool onWaterLine = abs(scenePosition.z - waterLevel) < 0.6 * risePerPixel;
    gl_FragColor = vec4(onWaterLine ? kWaterLine : shaded, opacity);
}
