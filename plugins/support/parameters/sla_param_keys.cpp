#include "plugins/support/parameters/sla_param_keys.h"

#include <QStringList>
#include <algorithm>
#include <utility>

#include "foundation/diagnostics.h"

namespace supportbay {

namespace {

using Record = slaWrapper::SLA_Support_Params;

struct Field {
    QStringList keys;
    void (*set)(Record&, const QString&, ParamSetterCallback*) = nullptr;
    QString (*get)(Record&) = nullptr;
};

QString text(double number) { return QString::number(number, 'g', 6); }

float fraction(const QString& percent) {
    const float value = percent.toFloat() / 100;
    return value > 0.01f ? std::min(value, 1.0f) : 0.01f;
}

void setAngle(Record& record, const QString& value, ParamSetterCallback* callback) {
    float complement = 90 - value.toFloat();
    if (!(complement > 0)) complement = 0;
    if (complement >= 90) complement = 89;
    record.autoPointCfg.angle = record.slicPointCfg.angle = complement;
    if (callback) callback->onAngleChanged(complement);
}

void setPad(Record& record, const QString& value, ParamSetterCallback* callback) {
    orbit_kernel::getSupGenParam()->usePad = record.usePad = value != "0";
    if (callback) callback->onPadChanged(record.usePad);
}

void setLift(Record& record, const QString& value, ParamSetterCallback* callback) {
    const double height = std::max(0.0f, value.toFloat());
    if (std::exchange(record.zLiftHeight, height) != height && callback) callback->onZLiftChanged();
}

/// `Path` leads from the record to the member; the text is `Factor` times what is stored.
template <int Factor, auto... Path>
Field number(QStringList keys) {
    return {std::move(keys), [](Record& r, const QString& v, auto*) { (r.*....*Path) = v.toFloat() / double{Factor}; },
            [](Record& r) { return text((r.*....*Path) * Factor); }};
}

template <auto... Path>
Field length(QStringList keys) {
    return number<1, Path...>(std::move(keys));
}

template <auto Radius>
Field diameter(QStringList keys) {
    return number<2, Radius>(std::move(keys));
}

template <auto... Path>
Field flag(QStringList keys) {
    return {std::move(keys), [](Record& r, const QString& v, auto*) { (r.*....*Path) = v.toInt() != 0; },
            [](Record& r) { return text((r.*....*Path)); }};
}

const Field* findField(const QString& key) {
    static const Field fields[] = {
        {{"density", "gSupportDensity"},
         [](Record& r, const QString& v, auto*) {
             orbit_kernel::getSupGenParam()->density = r.autoPointCfg.density = fraction(v);
         },
         [](Record& r) { return text(r.autoPointCfg.density * 100); }},
        {{"angle", "cAngle"}, setAngle, [](Record& r) { return text(90 - r.slicPointCfg.angle); }},
        {{"RaftType", "gRaftType"}, setPad, [](Record& r) { return text(r.usePad); }},
        {{"bbBottomShape"},
         [](Record& r, const QString& v, auto*) { r.padCfg.shape = v == "Skate" || v == "1" ? "Skate" : "None"; },
         [](Record& r) { return QString::fromStdString(r.padCfg.shape); }},
        length<&Record::padCfg, &Record::Pad::thickness>({"RaftHeight", "bbThickness"}),
        length<&Record::padCfg, &Record::Pad::scale>({"bbRaftScale"}),
        {{"zLiftHeight", "gHeightFromPlatform"}, setLift, [](Record& r) { return text(r.zLiftHeight); }},
        flag<&Record::topContactType>({"topContactType", "tContactShape"}),
        diameter<&Record::topContactRadius>({"topContactRadius", "tContactDiameter"}),
        length<&Record::topContactDepth>({"topContactDepth", "tContactDepth"}),
        diameter<&Record::topLinkTRadius>({"topLinkTRadius", "gTipDiameter", "tTopDiameter"}),
        diameter<&Record::topLinkBRadius>({"topLinkBRadius", "gSupportDiameter"}),
        diameter<&Record::topLinkFallRadius>({"topLinkFallRadius", "mSmallPillarShapeDiameter"}),
        length<&Record::topLinkLen>({"topLinkLen", "tConnectionLength"}),
        diameter<&Record::bottomTRadius>({"bottomTRadius", "bTopDiameter"}),
        diameter<&Record::bottomBRadius>({"bottomBRadius", "bBottomDiameter"}),
        length<&Record::bottomHeight>({"bottomHeight", "bThickness"}),
        length<&Record::bridgeStartHeight>({"bridgestartheight", "cStaggeredStartHeight"}),
        length<&Record::bridgeCrossLength>({"bridgecrosslength", "cMinSupportLength"}),
        flag<&Record::slicPointCfg, &Record::SlicePoints::fisthang>({"fisthang", "gfisthang"}),
        flag<&Record::slicPointCfg, &Record::SlicePoints::firstlayer>({"firstlayer"}),
        {{"gTouchTipDistance"},
         [](Record& r, const QString& v, auto*) { r.autoPointCfg.touchTipDistance = fraction(v); },
         [](Record& r) { return text(r.autoPointCfg.touchTipDistance * 100); }},
    };
    for (const Field& field : fields) {
        if (field.keys.contains(key)) return &field;
    }
    printLine(key.toStdString() + " key is unknow!!!! ");
    return nullptr;
}

}  // namespace

void setSLAParam(Record& record, const QString& key, const QString& value, ParamSetterCallback* callback) {
    if (key == "RaftRatio" || key == "RaftSize") return;
    if (const Field* field = findField(key)) field->set(record, value, callback);
}

QString getSLAParam(Record& record, const QString& key) {
    const Field* field = findField(key);
    return field ? field->get(record) : QString();
}

}  // namespace supportbay
