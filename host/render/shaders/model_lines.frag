#version 120

uniform vec4 color;
uniform float lineShade;
uniform float shownBottom;
uniform float shownTop;

varying vec3 scenePosition;

void main() {
    if (scenePosition.z > shownTop || scenePosition.z < shownBottom) discard;
    gl_FragColor = vec4(color.rgb * lineShade, 1.0);
}
