import QtQuick 2.15
import OrvaneDlpUI 1.0
import com.zvsw.RidodOvezad3A 1.0

// Names the state of a device, inside a delegate of one of the device models.
BasicLabel {
    function textOf(state) {
        switch (state) {
        case TransAndPrintState.INITIALICE_STATE:
        case TransAndPrintState.TRANSPREPARED_STATE: return qsTr("Free")
        case TransAndPrintState.TRANS_PAUSE_STATE:
        case TransAndPrintState.PRINT_PAUSE_STATE: return qsTr("Paused")
        case TransAndPrintState.TRANS_STOP_STATE: return qsTr("Transmission Stopped")
        case TransAndPrintState.TRANSING_STATE: return qsTr("Sending")
        case TransAndPrintState.TRANS_FINISHED_STATE: return qsTr("Send Complete")
        case TransAndPrintState.PRINTING_STATE: return qsTr("Printing")
        case TransAndPrintState.PRINT_PAUSEING_STATE: return qsTr("Pausing...")
        case TransAndPrintState.PRINT_STOP_STATE: return qsTr("Stopped")
        case TransAndPrintState.PRINT_STOPING_STATE: return qsTr("Stopping...")
        case TransAndPrintState.PRINT_FINISHED_STATE: return qsTr("Print Completed")
        case TransAndPrintState.TOKEN_ERROR: return model.waitsForPassword ? qsTr("Password required") : qsTr("Password error")
        case TransAndPrintState.TRANS_ERROR_1:
        case TransAndPrintState.PRINT_ERROR_1: return qsTr("Device is busy")
        case TransAndPrintState.TRANS_ERROR_2: return qsTr("Transmission is busy, please try again later!")
        case TransAndPrintState.PRINT_ERROR_2: return qsTr("Verificating")
        case TransAndPrintState.PRINT_ERROR_3: return qsTr("Verification Failed")
        case TransAndPrintState.PRINT_ERROR_4: return qsTr("Print Failed")
        case TransAndPrintState.STARTING_STATE: return qsTr("Starting...")
        case TransAndPrintState.UNCONNECT_STATE: return qsTr("Disconnected")
        default: return qsTr("Unknown Error")
        }
    }

    objectName: "deviceState" + index
    text: textOf(model.curState)
    color: [Constants.faintText, Constants.success, Constants.warning, Constants.danger][model.deviceState] || Constants.faintText
}
