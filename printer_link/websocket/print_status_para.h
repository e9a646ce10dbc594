#pragma once

#include <QString>

/// What a printer reports of its print, and the parameters a desktop may change. The texts are named after the JSON
/// fields that carry them, and travel unparsed.
struct PrintStatusPara {
    /// Values of `printStatus`.
    enum Status { General, Processing, Complete, Fail, End, Stop, Stopping, Completing, StatusTokenError };
    /// Values of `cmdExeStatus`, and the results of pausing and stopping.
    enum CommandResult { CommandTokenError = 6, CommandSuccess = 7, CommandFail = 8 };

    QString filename;
    QString sliceLayerCount;
    QString curSliceLayer;
    QString printRemainTime;
    QString initExposure;
    QString delayLight;
    QString printExposure;
    QString printHeight;
    QString eleSpeed;
    QString bottomExposureNum;
    QString layerThickness;
    QString resin;
    int printStatus = General;
    int cmdExeStatus = 0;
};
