<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>AccountDlg</name>
    <message>
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Log out</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Log in</translation>
    </message>
</context>
<context>
    <name>Actions</name>
    <message>
        <source>New Project</source>
        <translation>New Project</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>Save Project</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Delete Model</source>
        <translation>Delete Model</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Select All</translation>
    </message>
</context>
<context>
    <name>AdaptModelDlg</name>
    <message>
        <source>Tips</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>The model is too large or too small, Scale to the fit size?</source>
        <translation>The model is too large or too small. Scale it to fit?</translation>
    </message>
    <message>
        <source>Delete model</source>
        <translation>Delete model</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignore</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>AddPrinterDlg</name>
    <message>
        <source>Add Printer</source>
        <translation>Add Printer</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Series</translation>
    </message>
    <message>
        <source>Printer Name</source>
        <translation>Printer Name</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>No printer of this series has that name.</source>
        <translation>No printer of this series has that name.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a make of printer, then the word Series</comment>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>AdvancedSupportPanel</name>
    <message>
        <source>Advanced Support Settings</source>
        <translation>Advanced Support Settings</translation>
    </message>
    <message>
        <source>Cross Width</source>
        <translation>Cross Width</translation>
    </message>
    <message>
        <source>Cross Start Height</source>
        <translation>Cross Start Height</translation>
    </message>
    <message>
        <source>Overhangs Only</source>
        <translation>Overhangs Only</translation>
    </message>
    <message>
        <source>Guide Plate Support</source>
        <translation>Guide Plate Support</translation>
    </message>
</context>
<context>
    <name>AutoUpdateDownloadDlg</name>
    <message>
        <source>共</source>
        <translation>of </translation>
    </message>
    <message>
        <source>Updated</source>
        <translation>Updated</translation>
    </message>
    <message>
        <source>The download is complete and you can start the installation!</source>
        <translation>The download is complete and you can start the installation!</translation>
    </message>
    <message>
        <source>The download failed.</source>
        <translation>The download failed.</translation>
    </message>
    <message>
        <source>During the update, the software will be closed. Please wait for a moment and the software will automatically restart. Hot update will not delete user configurations.</source>
        <translation>During the update, the software will be closed. Please wait for a moment and the software will automatically restart. Hot update will not delete user configurations.</translation>
    </message>
    <message>
        <source>After the download is complete, the update is automatically performed</source>
        <translation>After the download is complete, the update is automatically performed</translation>
    </message>
    <message>
        <source>Install and restart</source>
        <translation>Install and restart</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>the program&apos;s name, then the word Updated</comment>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>BasicMessageDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Tips</translation>
    </message>
</context>
<context>
    <name>CAboutUsDlg</name>
    <message>
        <source>aboutusdialog_webside</source>
        <translation>Website</translation>
    </message>
    <message>
        <source>aboutusdialog_email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>aboutusdialog_telephone</source>
        <translation>Telephone</translation>
    </message>
    <message>
        <source>About Us</source>
        <translation>About Us</translation>
    </message>
</context>
<context>
    <name>Clone</name>
    <message>
        <source>Clone</source>
        <translation>Clone</translation>
    </message>
    <message>
        <source>Copies</source>
        <translation>Copies</translation>
    </message>
</context>
<context>
    <name>CloudAndWifiDlg</name>
    <message>
        <source>Print Control</source>
        <translation>Print Control</translation>
    </message>
    <message>
        <source>Printer port</source>
        <translation>Printer port</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
</context>
<context>
    <name>CloudPage</name>
    <message>
        <source>The default path for downloading models in Orvane Cloud.</source>
        <translation>The default path for downloading models in Orvane Cloud.</translation>
    </message>
    <message>
        <source>Automatically log out when exiting the software</source>
        <translation>Automatically log out when exiting the software</translation>
    </message>
</context>
<context>
    <name>CusPreferenceObject</name>
    <message>
        <source>Preferences</source>
        <translation>Preferences</translation>
    </message>
</context>
<context>
    <name>CustomDialogObject</name>
    <message>
        <source>Delete selected supports?</source>
        <translation>Delete selected supports?</translation>
    </message>
</context>
<context>
    <name>DeleteSupportDlg</name>
    <message>
        <source>Delete Support?Support can&apos;t be restored</source>
        <translation>Delete Support? Support can&apos;t be restored</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>DeviceCard</name>
    <message>
        <source>Stop the print? It cannot be continued.</source>
        <translation>Stop the print? It cannot be continued.</translation>
    </message>
    <message>
        <source>Sending</source>
        <translation>Sending</translation>
    </message>
    <message>
        <source>No file has been sent yet</source>
        <translation>No file has been sent yet</translation>
    </message>
    <message>
        <source>Layer %1 of %2, %3 left</source>
        <translation>Layer %1 of %2, %3 left</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
</context>
<context>
    <name>DeviceRow</name>
    <message>
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
</context>
<context>
    <name>DeviceTable</name>
    <message>
        <source>IP address</source>
        <translation>IP address</translation>
    </message>
    <message>
        <source>Printer Name</source>
        <translation>Printer Name</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
</context>
<context>
    <name>DialogContext</name>
    <message>
        <source>Rename</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Layer Thickness</source>
        <translation>Layer Thickness</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>DownloadManagerDlg</name>
    <message>
        <source>Downloads</source>
        <translation>Downloads</translation>
    </message>
</context>
<context>
    <name>EditMenu</name>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Deselect All</translation>
    </message>
</context>
<context>
    <name>EmptySceneHint</name>
    <message>
        <source>Start with a model</source>
        <translation>Start with a model</translation>
    </message>
    <message>
        <source>Drop STL files here, or open them.</source>
        <translation>Drop STL files here, or open them.</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Open file</translation>
    </message>
</context>
<context>
    <name>FileList</name>
    <message>
        <source>Nothing here yet</source>
        <translation>Nothing here yet</translation>
    </message>
</context>
<context>
    <name>FileMenu</name>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation>Open Project</translation>
    </message>
    <message>
        <source>Open Recent Files</source>
        <translation>Open Recent Files</translation>
    </message>
    <message>
        <source>Open Recent Projects</source>
        <translation>Open Recent Projects</translation>
    </message>
    <message>
        <source>Save STL</source>
        <translation>Save STL</translation>
    </message>
    <message>
        <source>Merge Export</source>
        <translation>Merge Export</translation>
    </message>
    <message>
        <source>Respective Exports</source>
        <translation>Respective Exports</translation>
    </message>
    <message>
        <source>Save Project As</source>
        <translation>Save Project As</translation>
    </message>
    <message>
        <source>Standard Model</source>
        <translation>Standard Model</translation>
    </message>
</context>
<context>
    <name>FlowButtons</name>
    <message>
        <source>Parameters have been changed. Do you want to save?</source>
        <translation>Parameters have been changed. Do you want to save?</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Send to Printer</source>
        <translation>Send to Printer</translation>
    </message>
    <message>
        <source>Export to local</source>
        <translation>Export to local</translation>
    </message>
    <message>
        <source>One piece print</source>
        <translation>One piece print</translation>
    </message>
</context>
<context>
    <name>FolderView</name>
    <message>
        <source>No file manager could be started. The folder is:</source>
        <translation>No file manager could be started. The folder is:</translation>
    </message>
</context>
<context>
    <name>HelpMenu</name>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferences</translation>
    </message>
    <message>
        <source>Check Update</source>
        <translation>Check Update</translation>
    </message>
    <message>
        <source>View Log</source>
        <translation>View Log</translation>
    </message>
    <message>
        <source>Online Feedback</source>
        <translation>Online Feedback</translation>
    </message>
    <message>
        <source>User Manual</source>
        <translation>User Manual</translation>
    </message>
    <message>
        <source>About Us</source>
        <translation>About Us</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Language</translation>
    </message>
</context>
<context>
    <name>HoneycombPanel</name>
    <message>
        <source>Honeycomb</source>
        <translation>Honeycomb</translation>
    </message>
    <message>
        <source>Wall thickness</source>
        <translation>Wall thickness</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>Precision</translation>
    </message>
    <message>
        <source>Higher is finer, and slower.</source>
        <translation>Higher is finer, and slower.</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Columns</translation>
    </message>
    <message>
        <source>Hexagonal</source>
        <translation>Hexagonal</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Square</translation>
    </message>
    <message>
        <source>Column size</source>
        <translation>Column size</translation>
    </message>
    <message>
        <source>Column gap</source>
        <translation>Column gap</translation>
    </message>
    <message>
        <source>Columns up to the top</source>
        <translation>Columns up to the top</translation>
    </message>
    <message>
        <source>Column height</source>
        <translation>Column height</translation>
    </message>
    <message>
        <source>Side holes</source>
        <translation>Side holes</translation>
    </message>
    <message>
        <source>Hole spacing</source>
        <translation>Hole spacing</translation>
    </message>
    <message>
        <source>Each hole is %1 mm across.</source>
        <translation>Each hole is %1 mm across.</translation>
    </message>
    <message>
        <source>Open bottom</source>
        <translation>Open bottom</translation>
    </message>
    <message>
        <source>Hollow</source>
        <translation>Hollow</translation>
    </message>
</context>
<context>
    <name>ImportImageDlg</name>
    <message>
        <source>Import Image</source>
        <translation>Import Image</translation>
    </message>
    <message>
        <source>Base Height</source>
        <translation>Base Height</translation>
    </message>
    <message>
        <source>Maximum Height</source>
        <translation>Maximum Height</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>Relief</source>
        <translation>Relief</translation>
    </message>
    <message>
        <source>Lighter is higher</source>
        <translation>Lighter is higher</translation>
    </message>
    <message>
        <source>Darker is higher</source>
        <translation>Darker is higher</translation>
    </message>
    <message>
        <source>Smoothing</source>
        <translation>Smoothing</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>InfoBox</name>
    <message>
        <source>Printer: </source>
        <translation>Printer: </translation>
    </message>
    <message>
        <source>Total Floors: </source>
        <translation>Total Layers: </translation>
    </message>
    <message>
        <source>Model: </source>
        <translation>Model: </translation>
    </message>
    <message>
        <source>Size: </source>
        <translation>Size: </translation>
    </message>
    <message>
        <source>Project: </source>
        <translation>Project: </translation>
    </message>
</context>
<context>
    <name>JobStatusBar</name>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>LayoutPanel</name>
    <message>
        <source>Auto Layout</source>
        <translation>Auto Layout</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>Spacing</translation>
    </message>
    <message>
        <source>Margin</source>
        <translation>Margin</translation>
    </message>
    <message>
        <source>Turn models to make room</source>
        <translation>Turn models to make room</translation>
    </message>
    <message>
        <source>Arrange all</source>
        <translation>Arrange all</translation>
    </message>
</context>
<context>
    <name>LcdUsageScale</name>
    <message>
        <source>LCD Usage time statistics</source>
        <translation>LCD Usage time statistics</translation>
    </message>
</context>
<context>
    <name>LeftToolBar</name>
    <message>
        <source>Library</source>
        <translation>Library</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Move</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Rotate</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Scale</translation>
    </message>
    <message>
        <source>Clone</source>
        <translation>Clone</translation>
    </message>
    <message>
        <source>Auto Layout</source>
        <translation>Auto Layout</translation>
    </message>
</context>
<context>
    <name>LetteringPanel</name>
    <message>
        <source>Lettering</source>
        <translation>Lettering</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>Letters</translation>
    </message>
    <message>
        <source>Raised</source>
        <translation>Raised</translation>
    </message>
    <message>
        <source>Sunk</source>
        <translation>Sunk</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>Depth</translation>
    </message>
    <message>
        <source>Click on a model to place the text.</source>
        <translation>Click on a model to place the text.</translation>
    </message>
</context>
<context>
    <name>MainMenuBar</name>
    <message>
        <source>More</source>
        <translation>More</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Open Local Folder</source>
        <translation>Open Local Folder</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Saved</translation>
    </message>
    <message>
        <source>The openGL version is too low,which will affect the performance of some software.Please update the graphics card driver.</source>
        <translation>The OpenGL version is too low, which will affect the performance of some software. Please update the graphics card driver.</translation>
    </message>
    <message>
        <source>The model exceeds the printing platform</source>
        <translation>The model exceeds the printing platform</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>The project has unsaved changes. Do you want to save it?</source>
        <translation>The project has unsaved changes. Do you want to save it?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Don&apos;t Save</source>
        <translation>Don&apos;t Save</translation>
    </message>
    <message>
        <source>This is the latest version.</source>
        <translation>This is the latest version.</translation>
    </message>
    <message>
        <source>%1,%2?</source>
        <comment>a finding, then a question about it</comment>
        <translation>%1, %2?</translation>
    </message>
</context>
<context>
    <name>MessageDlg</name>
    <message>
        <source>Saved Successfully</source>
        <translation>Saved Successfully</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>MessageSkipBtnDlg</name>
    <message>
        <source>Skip</source>
        <translation>Skip</translation>
    </message>
</context>
<context>
    <name>ModelHistoryDlg</name>
    <message>
        <source>Recent Models</source>
        <translation>Recent Models</translation>
    </message>
    <message>
        <source>Models</source>
        <translation>Models</translation>
    </message>
    <message>
        <source>Projects</source>
        <translation>Projects</translation>
    </message>
    <message>
        <source>Find more models</source>
        <translation>Find more models</translation>
    </message>
</context>
<context>
    <name>ModelLibraryPopup</name>
    <message>
        <source>Library</source>
        <translation>Library</translation>
    </message>
</context>
<context>
    <name>ModelList</name>
    <message>
        <source>Transparent</source>
        <translation>Transparent</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Hide</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>No models yet</source>
        <translation>No models yet</translation>
    </message>
</context>
<context>
    <name>MousePage</name>
    <message>
        <source>Box Selection Model</source>
        <translation>Box Selection Model</translation>
    </message>
    <message>
        <source>Hold Left button</source>
        <translation>Hold Left button</translation>
    </message>
    <message>
        <source>Move Platform</source>
        <translation>Move Platform</translation>
    </message>
    <message>
        <source>Hold Middle button</source>
        <translation>Hold Middle button</translation>
    </message>
    <message>
        <source>Zoom in and out</source>
        <translation>Zoom in and out</translation>
    </message>
    <message>
        <source>Scroll Middle button</source>
        <translation>Scroll Middle button</translation>
    </message>
    <message>
        <source>Rotate Platform</source>
        <translation>Rotate Platform</translation>
    </message>
    <message>
        <source>Hold Right button</source>
        <translation>Hold Right button</translation>
    </message>
</context>
<context>
    <name>MovePanel</name>
    <message>
        <source>Move</source>
        <translation>Move</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Center</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Bottom</translation>
    </message>
</context>
<context>
    <name>NewProjectMessageDlg</name>
    <message>
        <source>A new project is about to be opened. Do you want to save the existing project before opening it?</source>
        <translation>A new project is about to be opened. Do you want to save the existing project before opening it?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>NoDevices</name>
    <message>
        <source>Looking for printers on your network...</source>
        <translation>Looking for printers on your network...</translation>
    </message>
    <message>
        <source>Printers of other models are hidden.</source>
        <translation>Printers of other models are hidden.</translation>
    </message>
</context>
<context>
    <name>OnePicePrint</name>
    <message>
        <source>One Pice Print</source>
        <translation>One Piece Print</translation>
    </message>
    <message>
        <source>The slice file was not saved.</source>
        <translation>The slice file was not saved.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
</context>
<context>
    <name>PasswordField</name>
    <message>
        <source>password</source>
        <translation>password</translation>
    </message>
</context>
<context>
    <name>PathField</name>
    <message>
        <source>Please choose a file</source>
        <translation>Please choose a file</translation>
    </message>
</context>
<context>
    <name>PedestalDialog</name>
    <message>
        <source>Base Configure</source>
        <translation>Base Configure</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>Hole Location</source>
        <translation>Hole Location</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>Open Up</source>
        <translation>Open Up</translation>
    </message>
    <message>
        <source>Open Down</source>
        <translation>Open Down</translation>
    </message>
    <message>
        <source>Executed</source>
        <translation>Executed</translation>
    </message>
</context>
<context>
    <name>PreferenceDlg</name>
    <message>
        <source>Shortcut</source>
        <translation>Shortcut</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Mouse</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Print Param</source>
        <translation>Print Param</translation>
    </message>
    <message>
        <source>Orvane Cloud Settings</source>
        <translation>Orvane Cloud Settings</translation>
    </message>
</context>
<context>
    <name>PrintParamPage</name>
    <message>
        <source>Profile is latest</source>
        <translation>Profile is latest</translation>
    </message>
    <message>
        <source>Profile updates success</source>
        <translation>Profile updated successfully</translation>
    </message>
    <message>
        <source>There are parameters available for update. Do you want to update them?</source>
        <translation>There are parameters available for update. Do you want to update them?</translation>
    </message>
    <message>
        <source>Printer Model</source>
        <translation>Printer Model</translation>
    </message>
    <message>
        <source>Get Update</source>
        <translation>Get Update</translation>
    </message>
    <message>
        <source>Please log in to orvane cloud</source>
        <translation>Please log in to Orvane Cloud</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Export All</source>
        <translation>Export All</translation>
    </message>
</context>
<context>
    <name>PrinterCard</name>
    <message>
        <source>Added</source>
        <translation>Added</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolution</translation>
    </message>
    <message>
        <source>screen size: </source>
        <translation>screen size: </translation>
    </message>
</context>
<context>
    <name>PrinterController</name>
    <message>
        <source>The printer &quot;%1&quot; is not known.</source>
        <translation>The printer &quot;%1&quot; is not known.</translation>
    </message>
</context>
<context>
    <name>PrinterList</name>
    <message>
        <source>Devices on the network</source>
        <translation>Devices on the network</translation>
    </message>
    <message>
        <source>No device found</source>
        <translation>No device found</translation>
    </message>
</context>
<context>
    <name>PrinterPanel</name>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Resin config exported faild</source>
        <translation>Resin config export failed</translation>
    </message>
    <message>
        <source>Resin config exported successfully</source>
        <translation>Resin config exported successfully</translation>
    </message>
    <message>
        <source>All resin configs exported successfully</source>
        <translation>All resin configs exported successfully</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Printer</translation>
    </message>
    <message>
        <source>Remove Printer</source>
        <translation>Remove Printer</translation>
    </message>
    <message>
        <source>Add Printer</source>
        <translation>Add Printer</translation>
    </message>
    <message>
        <source>Model List</source>
        <translation>Model List</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Create Model</source>
        <translation>Create Model</translation>
    </message>
    <message>
        <source>Delete Model</source>
        <translation>Delete Model</translation>
    </message>
    <message>
        <source>Choose All</source>
        <translation>Choose All</translation>
    </message>
    <message>
        <source>Parameter Config</source>
        <translation>Parameter Config</translation>
    </message>
    <message>
        <source>No parameter configuration is selected</source>
        <translation>No parameter configuration is selected</translation>
    </message>
    <message>
        <source>Resin Name</source>
        <translation>Resin Name</translation>
    </message>
    <message>
        <source>Layer Thickness</source>
        <translation>Layer Thickness</translation>
    </message>
    <message>
        <source>Support Name</source>
        <translation>Support Name</translation>
    </message>
</context>
<context>
    <name>Project</name>
    <message>
        <source>The file cannot be read.</source>
        <translation>The file cannot be read.</translation>
    </message>
</context>
<context>
    <name>QShortcut</name>
    <message>
        <source>Ctrl</source>
        <translation>Ctrl</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Shift</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
</context>
<context>
    <name>RecentMenu</name>
    <message>
        <source>Clear History</source>
        <translation>Clear History</translation>
    </message>
</context>
<context>
    <name>RepairDlg</name>
    <message>
        <source>Model Repair</source>
        <translation>Model Repair</translation>
    </message>
    <message>
        <source>Faces</source>
        <translation>Faces</translation>
    </message>
    <message>
        <source>Vertices</source>
        <translation>Vertices</translation>
    </message>
    <message>
        <source>Shells</source>
        <translation>Shells</translation>
    </message>
    <message>
        <source>Reversed faces</source>
        <translation>Reversed faces</translation>
    </message>
    <message>
        <source>Bad edges</source>
        <translation>Bad edges</translation>
    </message>
    <message>
        <source>Holes</source>
        <translation>Holes</translation>
    </message>
    <message>
        <source>Intersecting faces</source>
        <translation>Intersecting faces</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>Repair</translation>
    </message>
</context>
<context>
    <name>RepairMenu</name>
    <message>
        <source>Repair</source>
        <translation>Repair</translation>
    </message>
    <message>
        <source>Add Base</source>
        <translation>Add Base</translation>
    </message>
    <message>
        <source>Model Repair</source>
        <translation>Model Repair</translation>
    </message>
</context>
<context>
    <name>ResinParameters</name>
    <message>
        <source>Global settings</source>
        <translation>Global settings</translation>
    </message>
    <message>
        <source>Exposure Time</source>
        <translation>Exposure Time</translation>
    </message>
    <message>
        <source>Rising Height</source>
        <translation>Rising Height</translation>
    </message>
    <message>
        <source>Motor Speed</source>
        <translation>Motor Speed</translation>
    </message>
    <message>
        <source>Light-off Delay</source>
        <translation>Light-off Delay</translation>
    </message>
    <message>
        <source>Bottom part</source>
        <translation>Bottom part</translation>
    </message>
    <message>
        <source>Initial Exposure</source>
        <translation>Initial Exposure</translation>
    </message>
    <message>
        <source>Bottom Layer Count</source>
        <translation>Bottom Layer Count</translation>
    </message>
    <message>
        <source>Cushion layer</source>
        <translation>Cushion layer</translation>
    </message>
    <message>
        <source>Cushion layer height</source>
        <translation>Cushion layer height</translation>
    </message>
    <message>
        <source>Cushion layer Motor Speed</source>
        <translation>Cushion layer Motor Speed</translation>
    </message>
    <message>
        <source>Cushion layer Turn off Delay</source>
        <translation>Cushion layer Turn off Delay</translation>
    </message>
    <message>
        <source>Advance settings</source>
        <translation>Advanced settings</translation>
    </message>
    <message>
        <source>X-axis Shrinkage Compensation</source>
        <translation>X-axis Shrinkage Compensation</translation>
    </message>
    <message>
        <source>Y-axis Shrinkage Compensation</source>
        <translation>Y-axis Shrinkage Compensation</translation>
    </message>
    <message>
        <source>Z-axis Shrinkage Compensation</source>
        <translation>Z-axis Shrinkage Compensation</translation>
    </message>
    <message>
        <source>XY-axis Contour Compensation</source>
        <translation>XY-axis Contour Compensation</translation>
    </message>
    <message>
        <source>Enable Z-axis Penetration Compensation</source>
        <translation>Enable Z-axis Penetration Compensation</translation>
    </message>
    <message>
        <source>Z-axis Penetration Compensation</source>
        <translation>Z-axis Penetration Compensation</translation>
    </message>
    <message>
        <source>Enable Anti-aliasing</source>
        <translation>Enable Anti-aliasing</translation>
    </message>
    <message>
        <source>Gray Value Range</source>
        <translation>Gray Value Range</translation>
    </message>
    <message>
        <source>Image Blur</source>
        <translation>Image Blur</translation>
    </message>
    <message>
        <source>Image Blurred Pixels</source>
        <translation>Image Blurred Pixels</translation>
    </message>
    <message>
        <source>GPU Acceleration</source>
        <translation>GPU Acceleration</translation>
    </message>
</context>
<context>
    <name>RotatePanel</name>
    <message>
        <source>Rotate</source>
        <translation>Rotate</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
</context>
<context>
    <name>SavePage</name>
    <message>
        <source>The default save path when exporting the model file</source>
        <translation>The default save path when exporting the model file</translation>
    </message>
    <message>
        <source>The default save path when exporting the slice file</source>
        <translation>The default save path when exporting the slice file</translation>
    </message>
    <message>
        <source>Export the project file to the slice folder while exporting the slices.</source>
        <translation>Export the project file to the slice folder while exporting the slices.</translation>
    </message>
</context>
<context>
    <name>ScalePanel</name>
    <message>
        <source>Scale</source>
        <translation>Scale</translation>
    </message>
    <message>
        <source>Keep proportions</source>
        <translation>Keep proportions</translation>
    </message>
    <message>
        <source>Fit to platform</source>
        <translation>Fit to platform</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
</context>
<context>
    <name>SceneMenu</name>
    <message>
        <source>Choose all</source>
        <translation>Choose all</translation>
    </message>
    <message>
        <source>Delete all</source>
        <translation>Delete all</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Open file</translation>
    </message>
    <message>
        <source>Recent Models</source>
        <translation>Recent Models</translation>
    </message>
    <message>
        <source>View ISO</source>
        <translation>View ISO</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Show all</translation>
    </message>
</context>
<context>
    <name>SelectParameterDlg</name>
    <message>
        <source>Param select</source>
        <translation>Param select</translation>
    </message>
    <message>
        <source>Param name</source>
        <translation>Param name</translation>
    </message>
    <message>
        <source>Deletes</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Layer Thickness</source>
        <translation>Layer Thickness</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>More Param</source>
        <translation>More Param</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Next</translation>
    </message>
</context>
<context>
    <name>SelectionMenu</name>
    <message>
        <source>Rotate</source>
        <translation>Rotate</translation>
    </message>
    <message>
        <source>Lay Flat</source>
        <translation>Lay Flat</translation>
    </message>
    <message>
        <source>Auto Layout</source>
        <translation>Auto Layout</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Hide</translation>
    </message>
    <message>
        <source>Hide unselected</source>
        <translation>Hide unselected</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Show all</translation>
    </message>
</context>
<context>
    <name>ShortcutPage</name>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>New Project</source>
        <translation>New Project</translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation>Open Project</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>Save Project</translation>
    </message>
    <message>
        <source>Ctrl + Shlft + S</source>
        <translation>Ctrl + Shift + S</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Open File</translation>
    </message>
    <message>
        <source>Save Model</source>
        <translation>Save Model</translation>
    </message>
    <message>
        <source>Recent Models</source>
        <translation>Recent Models</translation>
    </message>
    <message>
        <source>Model Library</source>
        <translation>Model Library</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>Function</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Move</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Rotate</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Scale</translation>
    </message>
    <message>
        <source>Clone</source>
        <translation>Clone</translation>
    </message>
    <message>
        <source>Auto Layout</source>
        <translation>Auto Layout</translation>
    </message>
    <message>
        <source>Lay Flat</source>
        <translation>Lay Flat</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Mirror</translation>
    </message>
    <message>
        <source>Easy-to-use</source>
        <translation>Easy-to-use</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Center</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Bottom</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Move selected models X positive</source>
        <translation>Move selected models X positive</translation>
    </message>
    <message>
        <source>Move selected models X negative</source>
        <translation>Move selected models X negative</translation>
    </message>
    <message>
        <source>Move selected models Y positive</source>
        <translation>Move selected models Y positive</translation>
    </message>
    <message>
        <source>Move selected models Y negative</source>
        <translation>Move selected models Y negative</translation>
    </message>
    <message>
        <source>Rotate model CW on Z-axis.</source>
        <translation>Rotate model CW on Z-axis.</translation>
    </message>
    <message>
        <source>Rotate model CCW on Z-axis.</source>
        <translation>Rotate model CCW on Z-axis.</translation>
    </message>
    <message>
        <source>Rotate model CW on X-axis.</source>
        <translation>Rotate model CW on X-axis.</translation>
    </message>
    <message>
        <source>Rotate model CCW on X-axis.</source>
        <translation>Rotate model CCW on X-axis.</translation>
    </message>
    <message>
        <source>Rotate model CW on Y-axis.</source>
        <translation>Rotate model CW on Y-axis.</translation>
    </message>
    <message>
        <source>Rotate model CCW on Y-axis.</source>
        <translation>Rotate model CCW on Y-axis.</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Views</source>
        <translation>Views</translation>
    </message>
    <message>
        <source>View ISO</source>
        <translation>View ISO</translation>
    </message>
    <message>
        <source>View Top</source>
        <translation>View Top</translation>
    </message>
    <message>
        <source>View Bottom</source>
        <translation>View Bottom</translation>
    </message>
    <message>
        <source>View Left</source>
        <translation>View Left</translation>
    </message>
    <message>
        <source>View Right</source>
        <translation>View Right</translation>
    </message>
    <message>
        <source>View Front</source>
        <translation>View Front</translation>
    </message>
    <message>
        <source>View Back</source>
        <translation>View Back</translation>
    </message>
    <message>
        <source>2D section Upward</source>
        <translation>2D section Upward</translation>
    </message>
    <message>
        <source>2D section Downward</source>
        <translation>2D section Downward</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Zoom In</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zoom Out</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Select All Models</source>
        <translation>Select All Models</translation>
    </message>
    <message>
        <source>Select/Deselect Model</source>
        <translation>Select/Deselect Model</translation>
    </message>
    <message>
        <source>Ctrl + 左键</source>
        <translation>Ctrl + Left button</translation>
    </message>
</context>
<context>
    <name>SliceFlow</name>
    <message>
        <source>There is nothing to print on the platform.</source>
        <translation>There is nothing to print on the platform.</translation>
    </message>
    <message>
        <source>Slicing could not be started.</source>
        <translation>Slicing could not be started.</translation>
    </message>
</context>
<context>
    <name>SliceTransDlg</name>
    <message>
        <source>Printer Management</source>
        <translation>Printer Management</translation>
    </message>
    <message>
        <source>Slice file name</source>
        <translation>Slice file name</translation>
    </message>
    <message>
        <source>   Ip Address</source>
        <translation>   IP Address</translation>
    </message>
    <message>
        <source>Only the device of the current model is displayed</source>
        <translation>Only the device of the current model is displayed</translation>
    </message>
    <message>
        <source>Slice files saved as</source>
        <translation>Slice files saved as</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>SlicerParamCfgPage</name>
    <message>
        <source>Select Param</source>
        <translation>Select Param</translation>
    </message>
    <message>
        <source>Auto Layout....</source>
        <translation>Auto Layout....</translation>
    </message>
    <message>
        <source>Slice....</source>
        <translation>Slice....</translation>
    </message>
    <message>
        <source>Select Param....</source>
        <translation>Select Param....</translation>
    </message>
    <message>
        <source>Add Support....</source>
        <translation>Add Support....</translation>
    </message>
    <message>
        <source>Exporter....</source>
        <translation>Exporter....</translation>
    </message>
    <message>
        <source>Exporter Complete!</source>
        <translation>Exporter Complete!</translation>
    </message>
</context>
<context>
    <name>StandardModels</name>
    <message>
        <source>Cube</source>
        <translation>Cube</translation>
    </message>
    <message>
        <source>Sphere</source>
        <translation>Sphere</translation>
    </message>
    <message>
        <source>Cylinder</source>
        <translation>Cylinder</translation>
    </message>
    <message>
        <source>Cone</source>
        <translation>Cone</translation>
    </message>
    <message>
        <source>Tube</source>
        <translation>Tube</translation>
    </message>
    <message>
        <source>Torus</source>
        <translation>Torus</translation>
    </message>
</context>
<context>
    <name>StateLabel</name>
    <message>
        <source>Free</source>
        <translation>Free</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Paused</translation>
    </message>
    <message>
        <source>Transmission Stopped</source>
        <translation>Transmission Stopped</translation>
    </message>
    <message>
        <source>Sending</source>
        <translation>Sending</translation>
    </message>
    <message>
        <source>Send Complete</source>
        <translation>Send Complete</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Printing</translation>
    </message>
    <message>
        <source>Pausing...</source>
        <translation>Pausing...</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Stopped</translation>
    </message>
    <message>
        <source>Stopping...</source>
        <translation>Stopping...</translation>
    </message>
    <message>
        <source>Print Completed</source>
        <translation>Print Completed</translation>
    </message>
    <message>
        <source>Password error</source>
        <translation>Password error</translation>
    </message>
    <message>
        <source>Device is busy</source>
        <translation>Device is busy</translation>
    </message>
    <message>
        <source>Transmission is busy, please try again later!</source>
        <translation>Transmission is busy, please try again later!</translation>
    </message>
    <message>
        <source>Verificating</source>
        <translation>Verifying</translation>
    </message>
    <message>
        <source>Verification Failed</source>
        <translation>Verification Failed</translation>
    </message>
    <message>
        <source>Print Failed</source>
        <translation>Print Failed</translation>
    </message>
    <message>
        <source>Starting...</source>
        <translation>Starting...</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Disconnected</translation>
    </message>
    <message>
        <source>Unknown Error</source>
        <translation>Unknown Error</translation>
    </message>
    <message>
        <source>Password required</source>
        <translation>Password required</translation>
    </message>
</context>
<context>
    <name>StatusMessage</name>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>StlFile</name>
    <message>
        <source>The file cannot be read.</source>
        <translation>The file cannot be read.</translation>
    </message>
    <message>
        <source>The file is damaged or is not an STL file.</source>
        <translation>The file is damaged or is not an STL file.</translation>
    </message>
    <message>
        <source>The file holds no triangles.</source>
        <translation>The file holds no triangles.</translation>
    </message>
</context>
<context>
    <name>SupportPanel</name>
    <message>
        <source>This operation will delete the support.Do you want to continue?</source>
        <translation>This operation will delete the support. Do you want to continue?</translation>
    </message>
    <message>
        <source>Support config exported successfully</source>
        <translation>Support config exported successfully</translation>
    </message>
    <message>
        <source>All support configs exported successfully</source>
        <translation>All support configs exported successfully</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Support</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Advanced</translation>
    </message>
    <message>
        <source>Support Config</source>
        <translation>Support Config</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Delete current support configuration?</source>
        <translation>Delete current support configuration?</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>ExportAll</source>
        <translation>Export All</translation>
    </message>
    <message>
        <source>Height from Platform</source>
        <translation>Height from Platform</translation>
    </message>
    <message>
        <source>Touch Tip Distance</source>
        <translation>Touch Tip Distance</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>Add Base</source>
        <translation>Add Base</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Middle</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Bottom</translation>
    </message>
    <message>
        <source>Base</source>
        <translation>Base</translation>
    </message>
    <message>
        <source>Top Shape</source>
        <translation>Top Shape</translation>
    </message>
    <message>
        <source>Cone</source>
        <translation>Cone</translation>
    </message>
    <message>
        <source>Upper Diameter</source>
        <translation>Upper Diameter</translation>
    </message>
    <message>
        <source>Lower Diameter</source>
        <translation>Lower Diameter</translation>
    </message>
    <message>
        <source>Top Length</source>
        <translation>Top Length</translation>
    </message>
    <message>
        <source>Contact Shape</source>
        <translation>Contact Shape</translation>
    </message>
    <message>
        <source>None</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Sphere</source>
        <translation>Sphere</translation>
    </message>
    <message>
        <source>Contact Diameter</source>
        <translation>Contact Diameter</translation>
    </message>
    <message>
        <source>Contact Depth</source>
        <translation>Contact Depth</translation>
    </message>
    <message>
        <source>Middle Shape</source>
        <translation>Middle Shape</translation>
    </message>
    <message>
        <source>Cylinder</source>
        <translation>Cylinder</translation>
    </message>
    <message>
        <source>Middle Diameter</source>
        <translation>Middle Diameter</translation>
    </message>
    <message>
        <source>Small Pillar Shape</source>
        <translation>Small Pillar Shape</translation>
    </message>
    <message>
        <source>Prism</source>
        <translation>Prism</translation>
    </message>
    <message>
        <source>Small Pillar Diameter</source>
        <translation>Small Pillar Diameter</translation>
    </message>
    <message>
        <source>Bottom Shape</source>
        <translation>Bottom Shape</translation>
    </message>
    <message>
        <source>Cube</source>
        <translation>Cube</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Thickness</translation>
    </message>
    <message>
        <source>Base Shape</source>
        <translation>Base Shape</translation>
    </message>
    <message>
        <source>Skate</source>
        <translation>Skate</translation>
    </message>
    <message>
        <source>Base Scale</source>
        <translation>Base Scale</translation>
    </message>
    <message>
        <source>Auto Support</source>
        <translation>Auto Support</translation>
    </message>
    <message>
        <source>All</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Delete All</translation>
    </message>
    <message>
        <source>Manual Support</source>
        <translation>Manual Support</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Completed</translation>
    </message>
</context>
<context>
    <name>ToolHint</name>
    <message>
        <source>Mirror along</source>
        <translation>Mirror along</translation>
    </message>
    <message>
        <source>Select a model first.</source>
        <translation>Select a model first.</translation>
    </message>
</context>
<context>
    <name>ToolPanel</name>
    <message>
        <source>Select a model first.</source>
        <translation>Select a model first.</translation>
    </message>
</context>
<context>
    <name>TopToolBar</name>
    <message>
        <source> (Ctrl+Z))</source>
        <translation> (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Hole</source>
        <translation>Hole</translation>
    </message>
    <message>
        <source>Hollow part</source>
        <translation>Hollow part</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Split</translation>
    </message>
    <message>
        <source>Lettering</source>
        <translation>Lettering</translation>
    </message>
    <message>
        <source>Ranging</source>
        <translation>Ranging</translation>
    </message>
    <message>
        <source>Lay Flat</source>
        <translation>Lay Flat</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Mirror</translation>
    </message>
    <message>
        <source>Honeycomb</source>
        <translation>Honeycomb</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>Save Project</translation>
    </message>
    <message>
        <source>Recent Models</source>
        <translation>Recent Models</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Print Control</source>
        <translation>Print Control</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Downloads</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Account</translation>
    </message>
</context>
<context>
    <name>UpdateDlg</name>
    <message>
        <source>Release Notes</source>
        <translation>Release Notes</translation>
    </message>
    <message>
        <source>Check for updates when the software starts.</source>
        <translation>Check for updates when the software starts.</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Skip</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Download</translation>
    </message>
</context>
<context>
    <name>UploadFinishedNoteDlg</name>
    <message>
        <source>Update completed</source>
        <translation>Update completed</translation>
    </message>
    <message>
        <source>The version upgrade is completed, thank you for your continued support!</source>
        <translation>The version upgrade is completed, thank you for your continued support!</translation>
    </message>
    <message>
        <source>Release Notes</source>
        <translation>Release Notes</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>the version, then the words Release Notes</comment>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>UserFiles</name>
    <message>
        <source>Could not write &quot;%1&quot;. The folder may be read-only or the disk full.</source>
        <translation>Could not write &quot;%1&quot;. The folder may be read-only or the disk full.</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot;. %2</source>
        <translation>Could not open &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>The file cannot be read.</translation>
    </message>
    <message>
        <source>The file is damaged or of another kind.</source>
        <translation>The file is damaged or of another kind.</translation>
    </message>
</context>
<context>
    <name>VestaBox</name>
    <message>
        <source>offical_introduction</source>
        <translation>A slicer for resin 3D printers: place, hollow and support your models, slice them, and send them to the printer.</translation>
    </message>
    <message>
        <source>offical_legal_notice</source>
        <translation>Built with Qt, which is used under the GNU Lesser General Public License, version 3.</translation>
    </message>
</context>
<context>
    <name>ViewButtons</name>
    <message>
        <source>View ISO</source>
        <translation>View ISO</translation>
    </message>
    <message>
        <source>Perspective View</source>
        <translation>Perspective View</translation>
    </message>
    <message>
        <source>Orthogonal View</source>
        <translation>Orthogonal View</translation>
    </message>
</context>
<context>
    <name>ViewCube</name>
    <message>
        <source>Top</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Bottom</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Front</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
</context>
<context>
    <name>ViewMenu</name>
    <message>
        <source>ShowModelFace</source>
        <translation>Faces</translation>
    </message>
    <message>
        <source>ShowModelLine</source>
        <translation>Lines</translation>
    </message>
    <message>
        <source>ShowModelFaceLine</source>
        <translation>Faces and Lines</translation>
    </message>
    <message>
        <source>View</source>
        <translation>View</translation>
    </message>
</context>
<context>
    <name>WorkFlowBar</name>
    <message>
        <source>Prepare</source>
        <translation>Prepare</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>Supports</source>
        <translation>Supports</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
</context>
<context>
    <name>hollowPanel</name>
    <message>
        <source>Hollow part</source>
        <translation>Hollow part</translation>
    </message>
    <message>
        <source>Wall thickness</source>
        <translation>Wall thickness</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>Precision</translation>
    </message>
    <message>
        <source>Higher is finer, and slower.</source>
        <translation>Higher is finer, and slower.</translation>
    </message>
    <message>
        <source>Infill</source>
        <translation>Infill</translation>
    </message>
    <message>
        <source>None</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Cross pillars</source>
        <translation>Cross pillars</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Density</translation>
    </message>
    <message>
        <source>Open bottom</source>
        <translation>Open bottom</translation>
    </message>
    <message>
        <source>Hollow</source>
        <translation>Hollow</translation>
    </message>
    <message>
        <source>Fill solid</source>
        <translation>Fill solid</translation>
    </message>
</context>
<context>
    <name>info</name>
    <message>
        <source>Hole</source>
        <translation>Hole</translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation>Diameter</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>Depth</translation>
    </message>
    <message>
        <source>Click on a model to drill a hole into it.</source>
        <translation>Click on a model to drill a hole into it.</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::BaseCommand</name>
    <message>
        <source>Adding a base</source>
        <translation>Adding a base</translation>
    </message>
    <message>
        <source>The cavity of %1 is now closed and would trap resin: drill a drain hole with &quot;Hole&quot;.</source>
        <translation>The cavity of %1 is now closed and would trap resin: drill a drain hole with &quot;Hole&quot;.</translation>
    </message>
    <message>
        <source>Adding a base was cancelled; the models are as they were.</source>
        <translation>Adding a base was cancelled; the models are as they were.</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::Commands</name>
    <message>
        <source>Save STL</source>
        <translation>Save STL</translation>
    </message>
    <message>
        <source>Saving models</source>
        <translation>Saving models</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::ConfigurationManager</name>
    <message>
        <source>The support settings could not be written to &quot;%1&quot;.</source>
        <translation>The support settings could not be written to &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::DLPSupportOp</name>
    <message>
        <source>Click the model to add a support. Press E to move supports.</source>
        <translation>Click the model to add a support. Press E to move supports.</translation>
    </message>
    <message>
        <source>Click a support to delete it, or drag a rectangle and press Delete.</source>
        <translation>Click a support to delete it, or drag a rectangle and press Delete.</translation>
    </message>
    <message>
        <source>Drag a support by its tip to move it.</source>
        <translation>Drag a support by its tip to move it.</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::DistanceTool</name>
    <message>
        <source>Click two points to measure the distance between them</source>
        <translation>Click two points to measure the distance between them</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::DrillTool</name>
    <message>
        <source>Drilling a hole</source>
        <translation>Drilling a hole</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::FlattenTool</name>
    <message>
        <source>Click the face that is to lie on the platform</source>
        <translation>Click the face that is to lie on the platform</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::HollowTool</name>
    <message>
        <source>The cavity of %1 is closed and would trap resin: drill a drain hole with &quot;Hole&quot;.</source>
        <translation>The cavity of %1 is closed and would trap resin: drill a drain hole with &quot;Hole&quot;.</translation>
    </message>
    <message>
        <source>Hollowing was cancelled; the models are as they were.</source>
        <translation>Hollowing was cancelled; the models are as they were.</translation>
    </message>
    <message>
        <source>Filling models</source>
        <translation>Filling models</translation>
    </message>
    <message>
        <source>Hollowing models</source>
        <translation>Hollowing models</translation>
    </message>
    <message>
        <source>Hollowing left %1 edges of %2 open, where it could not close the surface: check the model before printing, or try another wall thickness.</source>
        <translation>Hollowing left %1 edges of %2 open, where it could not close the surface: check the model before printing, or try another wall thickness.</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::HoneycombTool</name>
    <message>
        <source>Hollowing models into columns</source>
        <translation>Hollowing models into columns</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::InfoProvider</name>
    <message>
        <source>%1 models</source>
        <translation>%1 models</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::LayoutTool</name>
    <message>
        <source>Not all models fit on the platform. The rest were put behind it.</source>
        <translation>Not all models fit on the platform. The rest were put behind it.</translation>
    </message>
    <message>
        <source>Arranging models</source>
        <translation>Arranging models</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::LetterTool</name>
    <message>
        <source>Type a text first.</source>
        <translation>Type a text first.</translation>
    </message>
    <message>
        <source>Writing letters</source>
        <translation>Writing letters</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::ModelLoader</name>
    <message>
        <source>Loading models</source>
        <translation>Loading models</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::PrinterController</name>
    <message>
        <source>Resin profiles</source>
        <translation>Resin profiles</translation>
    </message>
    <message>
        <source>Some stored printers or resin profiles are damaged. The file was kept as &quot;%1&quot;.</source>
        <translation>Some stored printers or resin profiles are damaged. The file was kept as &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>The profile was imported for the printer &quot;%1&quot;.</source>
        <translation>The profile was imported for the printer &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>There is no resin profile in &quot;%1&quot;.</source>
        <translation>There is no resin profile in &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Input can not be empty</source>
        <translation>Input cannot be empty</translation>
    </message>
    <message>
        <source>This name already exists</source>
        <translation>This name already exists</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::Project</name>
    <message>
        <source>Projects</source>
        <translation>Projects</translation>
    </message>
    <message>
        <source>Saving the project</source>
        <translation>Saving the project</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>Save Project</translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation>Open Project</translation>
    </message>
    <message>
        <source>Opening the project</source>
        <translation>Opening the project</translation>
    </message>
    <message>
        <source>The project&apos;s printer and resin were not taken over. %1</source>
        <translation>The project&apos;s printer and resin were not taken over. %1</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::RepairCommand</name>
    <message>
        <source>Checking models</source>
        <translation>Checking models</translation>
    </message>
    <message>
        <source>Repairing models</source>
        <translation>Repairing models</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::SliceFlow</name>
    <message>
        <source>No parameter configuration is selected</source>
        <translation>No parameter configuration is selected</translation>
    </message>
    <message>
        <source>Preparing models</source>
        <translation>Preparing models</translation>
    </message>
    <message>
        <source>Slicing</source>
        <translation>Slicing</translation>
    </message>
    <message>
        <source>Export to local</source>
        <translation>Export to local</translation>
    </message>
    <message>
        <source>Slice files</source>
        <translation>Slice files</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be used as a file name.</source>
        <translation>&quot;%1&quot; cannot be used as a file name.</translation>
    </message>
    <message>
        <source>Saving a copy</source>
        <translation>Saving a copy</translation>
    </message>
    <message>
        <source>What exceeds the printing platform will be cut off: %1. Continue?</source>
        <translation>What exceeds the printing platform will be cut off: %1. Continue?</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::SplitTool</name>
    <message>
        <source>Select one model to split.</source>
        <translation>Select one model to split.</translation>
    </message>
    <message>
        <source>Splitting a model</source>
        <translation>Splitting a model</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::SupportConfigController</name>
    <message>
        <source>Import support configurations</source>
        <translation>Import support configurations</translation>
    </message>
    <message>
        <source>Export support configuration</source>
        <translation>Export support configuration</translation>
    </message>
    <message>
        <source>Export all support configurations</source>
        <translation>Export all support configurations</translation>
    </message>
    <message>
        <source>The folder cannot be read, so the support configurations in it are not offered.</source>
        <translation>The folder cannot be read, so the support configurations in it are not offered.</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::TcpPrinter</name>
    <message>
        <source>&quot;%1&quot; could not be sent to &quot;%2&quot;.</source>
        <translation>&quot;%1&quot; could not be sent to &quot;%2&quot;.</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::ToolTips</name>
    <message>
        <source>Drag a model, or type its position.</source>
        <translation>Drag a model, or type its position.</translation>
    </message>
    <message>
        <source>Arrange all models on the platform.</source>
        <translation>Arrange all models on the platform.</translation>
    </message>
    <message>
        <source>Drill a hole through which resin can drain.</source>
        <translation>Drill a hole through which resin can drain.</translation>
    </message>
    <message>
        <source>Save resin by leaving only a wall.</source>
        <translation>Save resin by leaving only a wall.</translation>
    </message>
    <message>
        <source>Cut a model in two.</source>
        <translation>Cut a model in two.</translation>
    </message>
    <message>
        <source>Raise or sink a text on the surface.</source>
        <translation>Raise or sink a text on the surface.</translation>
    </message>
    <message>
        <source>Measure the distance between two points.</source>
        <translation>Measure the distance between two points.</translation>
    </message>
    <message>
        <source>Turn a face of your choice down onto the platform.</source>
        <translation>Turn a face of your choice down onto the platform.</translation>
    </message>
    <message>
        <source>Fill a model with hollow columns.</source>
        <translation>Fill a model with hollow columns.</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::TransferModel</name>
    <message>
        <source>The chosen printer is no longer ready. Nothing was sent.</source>
        <translation>The chosen printer is no longer ready. Nothing was sent.</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::WebSocketPrinter</name>
    <message>
        <source>The connection to &quot;%1&quot; was lost. Sending goes on when the printer is back.</source>
        <translation>The connection to &quot;%1&quot; was lost. Sending goes on when the printer is back.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be sent to &quot;%2&quot;.</source>
        <translation>&quot;%1&quot; could not be sent to &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; did not pass the check of &quot;%2&quot;.</source>
        <translation>&quot;%1&quot; did not pass the check of &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has refused the command.</source>
        <translation>&quot;%1&quot; has refused the command.</translation>
    </message>
</context>
<context>
    <name>split</name>
    <message>
        <source>Split</source>
        <translation>Split</translation>
    </message>
    <message>
        <source>Across</source>
        <translation>Across</translation>
    </message>
    <message>
        <source>At</source>
        <translation>At</translation>
    </message>
</context>
<context>
    <name>supportbay::SupportWorkFlow</name>
    <message>
        <source>The support points of %1 could not be saved, so its supports will not be printed. They come back when you return to the support step.</source>
        <translation>The support points of %1 could not be saved, so its supports will not be printed. They come back when you return to the support step.</translation>
    </message>
    <message>
        <source>The support points of %1 could not be saved.</source>
        <translation>The support points of %1 could not be saved.</translation>
    </message>
</context>
<context>
    <name>zvkernel::AccountService</name>
    <message>
        <source>This edition has no cloud service.</source>
        <translation>This edition has no cloud service.</translation>
    </message>
</context>
<context>
    <name>zvkernel::IoManager</name>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Models and projects</source>
        <translation>Models and projects</translation>
    </message>
</context>
<context>
    <name>zvkernel::JobExecutor</name>
    <message>
        <source>There is not enough memory for this operation.</source>
        <translation>There is not enough memory for this operation.</translation>
    </message>
    <message>
        <source>The operation failed.</source>
        <translation>The operation failed.</translation>
    </message>
</context>
</TS>
