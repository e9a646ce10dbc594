#pragma once

#include <QString>

#include "host/supports/sla_support_params.h"

namespace supportbay {

/// Hears of the three parameters whose change needs work in the scene, after the record has been written.
class ParamSetterCallback {
public:
    virtual ~ParamSetterCallback() = default;

    virtual void onZLiftChanged() = 0;
    virtual void onAngleChanged(float complement) = 0;
    virtual void onPadChanged(bool on) = 0;
};

/// Writes the field that `key` names. Texts are in the panel's units: diameters, percent and the overhang angle.
/// A text that is no number counts as 0; an unknown key is reported on standard output. `callback` may be null.
void setSLAParam(slaWrapper::SLA_Support_Params& record, const QString& key, const QString& value,
                 ParamSetterCallback* callback);

/// The field as `setSLAParam` takes it. Empty for an unknown key.
QString getSLAParam(slaWrapper::SLA_Support_Params& record, const QString& key);

}  // namespace supportbay
