<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>AccountDlg</name>
    <message>
        <source>Account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log in</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Actions</name>
    <message>
        <source>New Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AdaptModelDlg</name>
    <message>
        <source>Tips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The model is too large or too small, Scale to the fit size?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AddPrinterDlg</name>
    <message>
        <source>Add Printer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Series</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printer Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No printer of this series has that name.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AutoUpdateDownloadDlg</name>
    <message>
        <source>Updated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>共</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The download is complete and you can start the installation!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The download failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>During the update, the software will be closed. Please wait for a moment and the software will automatically restart. Hot update will not delete user configurations.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After the download is complete, the update is automatically performed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Install and restart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BasicMessageDialog</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tips</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CAboutUsDlg</name>
    <message>
        <source>About Us</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>aboutusdialog_webside</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>aboutusdialog_email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>aboutusdialog_telephone</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Clone</name>
    <message>
        <source>Clone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copies</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CloudAndWifiDlg</name>
    <message>
        <source>Print Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printer port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CloudPage</name>
    <message>
        <source>The default path for downloading models in Orvane Cloud.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatically log out when exiting the software</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CusPreferenceObject</name>
    <message>
        <source>Preferences</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CustomDialogObject</name>
    <message>
        <source>Delete selected supports?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DeviceCard</name>
    <message>
        <source>Stop the print? It cannot be continued.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No file has been sent yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layer %1 of %2, %3 left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DeviceRow</name>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DeviceTable</name>
    <message>
        <source>IP address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printer Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogContext</name>
    <message>
        <source>Rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layer Thickness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DownloadManagerDlg</name>
    <message>
        <source>Downloads</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EditMenu</name>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EmptySceneHint</name>
    <message>
        <source>Start with a model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drop STL files here, or open them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open file</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileList</name>
    <message>
        <source>Nothing here yet</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileMenu</name>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Recent Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Recent Projects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save STL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merge Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Respective Exports</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Project As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard Model</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FlowButtons</name>
    <message>
        <source>Parameters have been changed. Do you want to save?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send to Printer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export to local</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One piece print</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpMenu</name>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View Log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Online Feedback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Us</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImportImageDlg</name>
    <message>
        <source>Import Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Base Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relief</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lighter is higher</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Darker is higher</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smoothing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InfoBox</name>
    <message>
        <source>Printer: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Floors: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JobStatusBar</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LayoutPanel</name>
    <message>
        <source>Auto Layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Margin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn models to make room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrange all</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LcdUsageScale</name>
    <message>
        <source>LCD Usage time statistics</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LeftToolBar</name>
    <message>
        <source>Library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Layout</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainMenuBar</name>
    <message>
        <source>More</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Open Local Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The openGL version is too low,which will affect the performance of some software.Please update the graphics card driver.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The model exceeds the printing platform</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The project has unsaved changes. Do you want to save it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don&apos;t Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is the latest version.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MessageDlg</name>
    <message>
        <source>Saved Successfully</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MessageSkipBtnDlg</name>
    <message>
        <source>Skip</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModelHistoryDlg</name>
    <message>
        <source>Recent Models</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Models</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find more models</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModelLibraryPopup</name>
    <message>
        <source>Library</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModelList</name>
    <message>
        <source>Transparent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No models yet</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MousePage</name>
    <message>
        <source>Box Selection Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hold Left button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Platform</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hold Middle button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom in and out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scroll Middle button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate Platform</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hold Right button</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MovePanel</name>
    <message>
        <source>Move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NewProjectMessageDlg</name>
    <message>
        <source>A new project is about to be opened. Do you want to save the existing project before opening it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NoDevices</name>
    <message>
        <source>Looking for printers on your network...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printers of other models are hidden.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PasswordField</name>
    <message>
        <source>password</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PathField</name>
    <message>
        <source>Please choose a file</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PedestalDialog</name>
    <message>
        <source>Base Configure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hole Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Executed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PreferenceDlg</name>
    <message>
        <source>Shortcut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Param</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orvane Cloud Settings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrintParamPage</name>
    <message>
        <source>Profile is latest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile updates success</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are parameters available for update. Do you want to update them?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printer Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please log in to orvane cloud</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export All</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrinterCard</name>
    <message>
        <source>Added</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>screen size: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrinterController</name>
    <message>
        <source>The printer &quot;%1&quot; is not known.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrinterList</name>
    <message>
        <source>Devices on the network</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No device found</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrinterPanel</name>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resin config exported faild</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resin config exported successfully</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All resin configs exported successfully</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Printer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Printer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameter Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No parameter configuration is selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resin Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layer Thickness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Support Name</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Project</name>
    <message>
        <source>The file cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecentMenu</name>
    <message>
        <source>Clear History</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RepairDlg</name>
    <message>
        <source>Model Repair</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Faces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shells</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reversed faces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bad edges</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Holes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intersecting faces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repair</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RepairMenu</name>
    <message>
        <source>Repair</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Base</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model Repair</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ResinParameters</name>
    <message>
        <source>Global settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exposure Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rising Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motor Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light-off Delay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom part</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initial Exposure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom Layer Count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cushion layer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cushion layer height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cushion layer Motor Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cushion layer Turn off Delay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advance settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X-axis Shrinkage Compensation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y-axis Shrinkage Compensation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Z-axis Shrinkage Compensation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>XY-axis Contour Compensation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Z-axis Penetration Compensation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Z-axis Penetration Compensation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Anti-aliasing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gray Value Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image Blur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image Blurred Pixels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GPU Acceleration</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RotatePanel</name>
    <message>
        <source>Rotate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SavePage</name>
    <message>
        <source>The default save path when exporting the model file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The default save path when exporting the slice file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export the project file to the slice folder while exporting the slices.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScalePanel</name>
    <message>
        <source>Scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep proportions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit to platform</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SceneMenu</name>
    <message>
        <source>Choose all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recent Models</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View ISO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show all</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SelectParameterDlg</name>
    <message>
        <source>Param select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Param name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deletes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layer Thickness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More Param</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SelectionMenu</name>
    <message>
        <source>Rotate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lay Flat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide unselected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show all</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ShortcutPage</name>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl + Shlft + S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recent Models</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model Library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Function</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lay Flat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Easy-to-use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move selected models X positive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move selected models X negative</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move selected models Y positive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move selected models Y negative</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate model CW on Z-axis.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate model CCW on Z-axis.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate model CW on X-axis.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate model CCW on X-axis.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate model CW on Y-axis.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate model CCW on Y-axis.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Views</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View ISO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View Top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View Bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View Front</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2D section Upward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2D section Downward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All Models</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select/Deselect Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl + 左键</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SliceFlow</name>
    <message>
        <source>There is nothing to print on the platform.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slicing could not be started.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SliceTransDlg</name>
    <message>
        <source>Printer Management</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slice file name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   Ip Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only the device of the current model is displayed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slice files saved as</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StandardModels</name>
    <message>
        <source>Cube</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sphere</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cylinder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tube</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Torus</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StateLabel</name>
    <message>
        <source>Free</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transmission Stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send Complete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pausing...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopping...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Completed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device is busy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transmission is busy, please try again later!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verificating</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verification Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starting...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown Error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StatusMessage</name>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StlFile</name>
    <message>
        <source>The file cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is damaged or is not an STL file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file holds no triangles.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ToolHint</name>
    <message>
        <source>Mirror along</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a model first.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ToolPanel</name>
    <message>
        <source>Select a model first.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TopToolBar</name>
    <message>
        <source>Hole</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hollow part</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Split</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lettering</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ranging</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lay Flat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Honeycomb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recent Models</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (Ctrl+Z))</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Account</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UpdateDlg</name>
    <message>
        <source>Release Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for updates when the software starts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UploadFinishedNoteDlg</name>
    <message>
        <source>Update completed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The version upgrade is completed, thank you for your continued support!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Release Notes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UserFiles</name>
    <message>
        <source>Could not write &quot;%1&quot;. The folder may be read-only or the disk full.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot;. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is damaged or of another kind.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VestaBox</name>
    <message>
        <source>offical_introduction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>offical_legal_notice</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ViewButtons</name>
    <message>
        <source>View ISO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perspective View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orthogonal View</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ViewCube</name>
    <message>
        <source>Top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Front</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ViewMenu</name>
    <message>
        <source>ShowModelFace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ShowModelLine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ShowModelFaceLine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WorkFlowBar</name>
    <message>
        <source>Prepare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supports</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orbit_kernel::Commands</name>
    <message>
        <source>Save STL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving models</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orbit_kernel::ConfigurationManager</name>
    <message>
        <source>The support settings could not be written to &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orbit_kernel::DLPSupportOp</name>
    <message>
        <source>Click the model to add a support. Press E to move supports.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click a support to delete it, or drag a rectangle and press Delete.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drag a support by its tip to move it.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orbit_kernel::DistanceTool</name>
    <message>
        <source>Click two points to measure the distance between them</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orbit_kernel::FlattenTool</name>
    <message>
        <source>Click the face that is to lie on the platform</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orbit_kernel::InfoProvider</name>
    <message>
        <source>%1 models</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orbit_kernel::LayoutTool</name>
    <message>
        <source>Not all models fit on the platform. The rest were put behind it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arranging models</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orbit_kernel::ModelLoader</name>
    <message>
        <source>Loading models</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orbit_kernel::PrinterController</name>
    <message>
        <source>Resin profiles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some stored printers or resin profiles are damaged. The file was kept as &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The profile was imported for the printer &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no resin profile in &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input can not be empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This name already exists</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orbit_kernel::Project</name>
    <message>
        <source>Projects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving the project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opening the project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The project&apos;s printer and resin were not taken over. %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orbit_kernel::SliceFlow</name>
    <message>
        <source>No parameter configuration is selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preparing models</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slicing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export to local</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slice files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be used as a file name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving a copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What exceeds the printing platform will be cut off: %1. Continue?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orbit_kernel::TcpPrinter</name>
    <message>
        <source>&quot;%1&quot; could not be sent to &quot;%2&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orbit_kernel::ToolTips</name>
    <message>
        <source>Drag a model, or type its position.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrange all models on the platform.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drill a hole through which resin can drain.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save resin by leaving only a wall.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut a model in two.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raise or sink a text on the surface.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measure the distance between two points.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn a face of your choice down onto the platform.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fill a model with hollow columns.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orbit_kernel::TransferModel</name>
    <message>
        <source>The chosen printer is no longer ready. Nothing was sent.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orbit_kernel::WebSocketPrinter</name>
    <message>
        <source>The connection to &quot;%1&quot; was lost. Sending goes on when the printer is back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be sent to &quot;%2&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; did not pass the check of &quot;%2&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; has refused the command.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zvkernel::AccountService</name>
    <message>
        <source>This edition has no cloud service.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zvkernel::IoManager</name>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Models and projects</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zvkernel::JobExecutor</name>
    <message>
        <source>There is not enough memory for this operation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The operation failed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
