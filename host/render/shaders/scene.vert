#version 120

attribute vec3 vertexPosition;

uniform mat4 placement;  // from the mesh to the scene; a matrix of our own, because it may mirror
uniform mat4 viewMatrix;
uniform mat4 projectionMatrix;

varying vec3 scenePosition;
varying vec3 turnedPosition;  // along the camera's axes; near zero, which keeps its derivatives precise

void main() {
    vec4 position = placement * vec4(vertexPosition, 1.0);
    scenePosition = position.xyz;
    turnedPosition = mat3(viewMatrix) * position.xyz;
    gl_Position = projectionMatrix * (viewMatrix * position);
}
