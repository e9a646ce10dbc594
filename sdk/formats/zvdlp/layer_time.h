#pragma once

/// Heights are mm, speeds mm per minute and times seconds.
namespace SliceFormatAux {

/// The platform's way up and down again, each in two stages; the first drop covers what the second leaves.
/// A stage without a positive height and speed takes no time.
float motionTime(float liftHeight, float liftHeight2, float dropHeight2, float liftSpeed, float liftSpeed2,
                 float dropSpeed, float dropSpeed2);

/// Motion, exposure, and either the three rests or the light-off time.
float SingleLayerTime(float liftHeight, float liftHeight2, float dropHeight2, float liftSpeed, float liftSpeed2,
                      float dropSpeed, float dropSpeed2, bool restTimeMode, float restTimeAfterLift,
                      float restTimeAfterRetract, float restTimeBeforeLift, float lightOffTime, float exposureTime);

}  // namespace SliceFormatAux
