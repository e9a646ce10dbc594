#pragma once

#include <QHostAddress>
#include <QString>

/// One printer that has answered a scan.
struct PrinterData {
    QHostAddress m_hostAddr;
    QString m_mac;  ///< its key in the printer table
    QString m_name;
    QString m_state = "00";     ///< "00" and "10" are announced, "01" is ignored, others are stored silently
    QString m_protocol = "00";  ///< "01": WebSocket; else the older TCP transfer
    bool m_extFlag = false;
    int m_reserved = 0;

    QString toString() const { return m_mac + '\t' + m_hostAddr.toString() + '\t' + m_name + '\t' + m_state; }
};
