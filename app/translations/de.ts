<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AccountDlg</name>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Abmelden</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Anmelden</translation>
    </message>
</context>
<context>
    <name>Actions</name>
    <message>
        <source>New Project</source>
        <translation>Neues Projekt</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>Projekt speichern</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Delete Model</source>
        <translation>Modell löschen</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
</context>
<context>
    <name>AdaptModelDlg</name>
    <message>
        <source>Tips</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>The model is too large or too small, Scale to the fit size?</source>
        <translation>Das Modell ist zu groß oder zu klein. Auf eine passende Größe skalieren?</translation>
    </message>
    <message>
        <source>Delete model</source>
        <translation>Modell löschen</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorieren</translation>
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
        <translation>Drucker hinzufügen</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Serie</translation>
    </message>
    <message>
        <source>Printer Name</source>
        <translation>Druckername</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>No printer of this series has that name.</source>
        <translation>Kein Drucker dieser Serie trägt diesen Namen.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a make of printer, then the word Series</comment>
        <translation>%1-%2</translation>
    </message>
</context>
<context>
    <name>AdvancedSupportPanel</name>
    <message>
        <source>Advanced Support Settings</source>
        <translation>Erweiterte Stützeinstellungen</translation>
    </message>
    <message>
        <source>Cross Width</source>
        <translation>Kreuzstrebenbreite</translation>
    </message>
    <message>
        <source>Cross Start Height</source>
        <translation>Kreuzstreben ab Höhe</translation>
    </message>
    <message>
        <source>Overhangs Only</source>
        <translation>Nur Überhänge</translation>
    </message>
    <message>
        <source>Guide Plate Support</source>
        <translation>Führungsplatten-Stützen</translation>
    </message>
</context>
<context>
    <name>AutoUpdateDownloadDlg</name>
    <message>
        <source>Updated</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>共</source>
        <translation>gesamt </translation>
    </message>
    <message>
        <source>The download is complete and you can start the installation!</source>
        <translation>Der Download ist abgeschlossen, die Installation kann beginnen.</translation>
    </message>
    <message>
        <source>The download failed.</source>
        <translation>Der Download ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>During the update, the software will be closed. Please wait for a moment and the software will automatically restart. Hot update will not delete user configurations.</source>
        <translation>Während des Updates wird die Software geschlossen. Bitte warten Sie einen Moment, sie startet danach automatisch neu. Das Update löscht keine Benutzereinstellungen.</translation>
    </message>
    <message>
        <source>After the download is complete, the update is automatically performed</source>
        <translation>Nach dem Download automatisch aktualisieren</translation>
    </message>
    <message>
        <source>Install and restart</source>
        <translation>Installieren und neu starten</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>the program&apos;s name, then the word Updated</comment>
        <translation>%2 für %1</translation>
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
        <translation>Hinweis</translation>
    </message>
</context>
<context>
    <name>CAboutUsDlg</name>
    <message>
        <source>About Us</source>
        <translation>Über uns</translation>
    </message>
    <message>
        <source>aboutusdialog_webside</source>
        <translation>Website</translation>
    </message>
    <message>
        <source>aboutusdialog_email</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>aboutusdialog_telephone</source>
        <translation>Telefon</translation>
    </message>
</context>
<context>
    <name>Clone</name>
    <message>
        <source>Clone</source>
        <translation>Klonen</translation>
    </message>
    <message>
        <source>Copies</source>
        <translation>Kopien</translation>
    </message>
</context>
<context>
    <name>CloudAndWifiDlg</name>
    <message>
        <source>Print Control</source>
        <translation>Drucksteuerung</translation>
    </message>
    <message>
        <source>Printer port</source>
        <translation>Druckerport</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
</context>
<context>
    <name>CloudPage</name>
    <message>
        <source>The default path for downloading models in Orvane Cloud.</source>
        <translation>Standardordner für Modelle, die aus der Orvane Cloud geladen werden.</translation>
    </message>
    <message>
        <source>Automatically log out when exiting the software</source>
        <translation>Beim Beenden der Software automatisch abmelden</translation>
    </message>
</context>
<context>
    <name>CusPreferenceObject</name>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
</context>
<context>
    <name>CustomDialogObject</name>
    <message>
        <source>Delete selected supports?</source>
        <translation>Ausgewählte Stützen löschen?</translation>
    </message>
</context>
<context>
    <name>DeleteSupportDlg</name>
    <message>
        <source>Delete Support?Support can&apos;t be restored</source>
        <translation>Stützen löschen? Sie können nicht wiederhergestellt werden.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>DeviceCard</name>
    <message>
        <source>Stop the print? It cannot be continued.</source>
        <translation>Druck stoppen? Er kann nicht fortgesetzt werden.</translation>
    </message>
    <message>
        <source>Sending</source>
        <translation>Wird gesendet</translation>
    </message>
    <message>
        <source>No file has been sent yet</source>
        <translation>Noch keine Datei gesendet</translation>
    </message>
    <message>
        <source>Layer %1 of %2, %3 left</source>
        <translation>Schicht %1 von %2, noch %3</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
</context>
<context>
    <name>DeviceRow</name>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
</context>
<context>
    <name>DeviceTable</name>
    <message>
        <source>IP address</source>
        <translation>IP-Adresse</translation>
    </message>
    <message>
        <source>Printer Name</source>
        <translation>Druckername</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
</context>
<context>
    <name>DialogContext</name>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Layer Thickness</source>
        <translation>Schichtdicke</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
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
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Auswahl aufheben</translation>
    </message>
</context>
<context>
    <name>EmptySceneHint</name>
    <message>
        <source>Start with a model</source>
        <translation>Mit einem Modell beginnen</translation>
    </message>
    <message>
        <source>Drop STL files here, or open them.</source>
        <translation>STL-Dateien hierher ziehen oder öffnen.</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Datei öffnen</translation>
    </message>
</context>
<context>
    <name>FileList</name>
    <message>
        <source>Nothing here yet</source>
        <translation>Noch nichts vorhanden</translation>
    </message>
</context>
<context>
    <name>FileMenu</name>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation>Projekt öffnen</translation>
    </message>
    <message>
        <source>Open Recent Files</source>
        <translation>Zuletzt geöffnete Dateien</translation>
    </message>
    <message>
        <source>Open Recent Projects</source>
        <translation>Zuletzt geöffnete Projekte</translation>
    </message>
    <message>
        <source>Save STL</source>
        <translation>STL speichern</translation>
    </message>
    <message>
        <source>Merge Export</source>
        <translation>Zusammen exportieren</translation>
    </message>
    <message>
        <source>Respective Exports</source>
        <translation>Einzeln exportieren</translation>
    </message>
    <message>
        <source>Save Project As</source>
        <translation>Projekt speichern unter</translation>
    </message>
    <message>
        <source>Standard Model</source>
        <translation>Grundkörper</translation>
    </message>
</context>
<context>
    <name>FlowButtons</name>
    <message>
        <source>Parameters have been changed. Do you want to save?</source>
        <translation>Die Parameter wurden geändert. Möchten Sie sie speichern?</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Send to Printer</source>
        <translation>An Drucker senden</translation>
    </message>
    <message>
        <source>Export to local</source>
        <translation>Lokal exportieren</translation>
    </message>
    <message>
        <source>One piece print</source>
        <translation>Druck mit einem Klick</translation>
    </message>
</context>
<context>
    <name>FolderView</name>
    <message>
        <source>No file manager could be started. The folder is:</source>
        <translation>Es konnte kein Dateimanager gestartet werden. Der Ordner ist:</translation>
    </message>
</context>
<context>
    <name>HelpMenu</name>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Check Update</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <source>View Log</source>
        <translation>Protokoll anzeigen</translation>
    </message>
    <message>
        <source>Online Feedback</source>
        <translation>Online-Feedback</translation>
    </message>
    <message>
        <source>User Manual</source>
        <translation>Benutzerhandbuch</translation>
    </message>
    <message>
        <source>About Us</source>
        <translation>Über uns</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
</context>
<context>
    <name>HoneycombPanel</name>
    <message>
        <source>Honeycomb</source>
        <translation>Waben</translation>
    </message>
    <message>
        <source>Wall thickness</source>
        <translation>Wandstärke</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>Genauigkeit</translation>
    </message>
    <message>
        <source>Higher is finer, and slower.</source>
        <translation>Höher ist feiner, aber langsamer.</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Säulen</translation>
    </message>
    <message>
        <source>Hexagonal</source>
        <translation>Sechseckig</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Quadratisch</translation>
    </message>
    <message>
        <source>Column size</source>
        <translation>Säulengröße</translation>
    </message>
    <message>
        <source>Column gap</source>
        <translation>Säulenabstand</translation>
    </message>
    <message>
        <source>Columns up to the top</source>
        <translation>Säulen bis oben</translation>
    </message>
    <message>
        <source>Column height</source>
        <translation>Säulenhöhe</translation>
    </message>
    <message>
        <source>Side holes</source>
        <translation>Seitenlöcher</translation>
    </message>
    <message>
        <source>Hole spacing</source>
        <translation>Lochabstand</translation>
    </message>
    <message>
        <source>Each hole is %1 mm across.</source>
        <translation>Jedes Loch hat %1 mm Durchmesser.</translation>
    </message>
    <message>
        <source>Open bottom</source>
        <translation>Unten offen</translation>
    </message>
    <message>
        <source>Hollow</source>
        <translation>Aushöhlen</translation>
    </message>
</context>
<context>
    <name>ImportImageDlg</name>
    <message>
        <source>Import Image</source>
        <translation>Bild importieren</translation>
    </message>
    <message>
        <source>Base Height</source>
        <translation>Sockelhöhe</translation>
    </message>
    <message>
        <source>Maximum Height</source>
        <translation>Maximale Höhe</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Relief</source>
        <translation>Relief</translation>
    </message>
    <message>
        <source>Lighter is higher</source>
        <translation>Heller ist höher</translation>
    </message>
    <message>
        <source>Darker is higher</source>
        <translation>Dunkler ist höher</translation>
    </message>
    <message>
        <source>Smoothing</source>
        <translation>Glättung</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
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
        <translation>Drucker: </translation>
    </message>
    <message>
        <source>Total Floors: </source>
        <translation>Schichten: </translation>
    </message>
    <message>
        <source>Model: </source>
        <translation>Modell: </translation>
    </message>
    <message>
        <source>Size: </source>
        <translation>Größe: </translation>
    </message>
    <message>
        <source>Project: </source>
        <translation>Projekt: </translation>
    </message>
</context>
<context>
    <name>JobStatusBar</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>LayoutPanel</name>
    <message>
        <source>Auto Layout</source>
        <translation>Anordnen</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>Abstand</translation>
    </message>
    <message>
        <source>Margin</source>
        <translation>Rand</translation>
    </message>
    <message>
        <source>Turn models to make room</source>
        <translation>Modelle drehen, um Platz zu sparen</translation>
    </message>
    <message>
        <source>Arrange all</source>
        <translation>Alle anordnen</translation>
    </message>
</context>
<context>
    <name>LcdUsageScale</name>
    <message>
        <source>LCD Usage time statistics</source>
        <translation>Nutzungsdauer des LCD</translation>
    </message>
</context>
<context>
    <name>LeftToolBar</name>
    <message>
        <source>Library</source>
        <translation>Bibliothek</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Verschieben</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Drehen</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Skalieren</translation>
    </message>
    <message>
        <source>Clone</source>
        <translation>Klonen</translation>
    </message>
    <message>
        <source>Auto Layout</source>
        <translation>Anordnen</translation>
    </message>
</context>
<context>
    <name>LetteringPanel</name>
    <message>
        <source>Lettering</source>
        <translation>Beschriften</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <source>Raised</source>
        <translation>Erhaben</translation>
    </message>
    <message>
        <source>Sunk</source>
        <translation>Vertieft</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>Tiefe</translation>
    </message>
    <message>
        <source>Click on a model to place the text.</source>
        <translation>Klicken Sie auf ein Modell, um den Text zu platzieren.</translation>
    </message>
</context>
<context>
    <name>MainMenuBar</name>
    <message>
        <source>More</source>
        <translation>Mehr</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Open Local Folder</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>gespeichert</translation>
    </message>
    <message>
        <source>The openGL version is too low,which will affect the performance of some software.Please update the graphics card driver.</source>
        <translation>Die OpenGL-Version ist zu alt, das beeinträchtigt einige Funktionen. Bitte aktualisieren Sie den Grafikkartentreiber.</translation>
    </message>
    <message>
        <source>The model exceeds the printing platform</source>
        <translation>Das Modell ragt über die Druckplattform hinaus</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Fortfahren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The project has unsaved changes. Do you want to save it?</source>
        <translation>Das Projekt hat ungespeicherte Änderungen. Möchten Sie es speichern?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Don&apos;t Save</source>
        <translation>Nicht speichern</translation>
    </message>
    <message>
        <source>This is the latest version.</source>
        <translation>Dies ist die neueste Version.</translation>
    </message>
    <message>
        <source>%1,%2?</source>
        <comment>a finding, then a question about it</comment>
        <translation>%1. %2?</translation>
    </message>
</context>
<context>
    <name>MessageDlg</name>
    <message>
        <source>Saved Successfully</source>
        <translation>Erfolgreich gespeichert</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>MessageSkipBtnDlg</name>
    <message>
        <source>Skip</source>
        <translation>Überspringen</translation>
    </message>
</context>
<context>
    <name>ModelHistoryDlg</name>
    <message>
        <source>Recent Models</source>
        <translation>Letzte Modelle</translation>
    </message>
    <message>
        <source>Models</source>
        <translation>Modelle</translation>
    </message>
    <message>
        <source>Projects</source>
        <translation>Projekte</translation>
    </message>
    <message>
        <source>Find more models</source>
        <translation>Weitere Modelle finden</translation>
    </message>
</context>
<context>
    <name>ModelLibraryPopup</name>
    <message>
        <source>Library</source>
        <translation>Bibliothek</translation>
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
        <translation>Ausblenden</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Einblenden</translation>
    </message>
    <message>
        <source>No models yet</source>
        <translation>Noch keine Modelle</translation>
    </message>
</context>
<context>
    <name>MousePage</name>
    <message>
        <source>Box Selection Model</source>
        <translation>Modelle mit Rahmen auswählen</translation>
    </message>
    <message>
        <source>Hold Left button</source>
        <translation>Linke Taste halten</translation>
    </message>
    <message>
        <source>Move Platform</source>
        <translation>Plattform verschieben</translation>
    </message>
    <message>
        <source>Hold Middle button</source>
        <translation>Mittlere Taste halten</translation>
    </message>
    <message>
        <source>Zoom in and out</source>
        <translation>Vergrößern und verkleinern</translation>
    </message>
    <message>
        <source>Scroll Middle button</source>
        <translation>Mausrad drehen</translation>
    </message>
    <message>
        <source>Rotate Platform</source>
        <translation>Plattform drehen</translation>
    </message>
    <message>
        <source>Hold Right button</source>
        <translation>Rechte Taste halten</translation>
    </message>
</context>
<context>
    <name>MovePanel</name>
    <message>
        <source>Move</source>
        <translation>Verschieben</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Zentrieren</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Absenken</translation>
    </message>
</context>
<context>
    <name>NewProjectMessageDlg</name>
    <message>
        <source>A new project is about to be opened. Do you want to save the existing project before opening it?</source>
        <translation>Ein neues Projekt wird geöffnet. Möchten Sie das aktuelle Projekt vorher speichern?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>NoDevices</name>
    <message>
        <source>Looking for printers on your network...</source>
        <translation>Drucker im Netzwerk werden gesucht...</translation>
    </message>
    <message>
        <source>Printers of other models are hidden.</source>
        <translation>Drucker anderer Modelle sind ausgeblendet.</translation>
    </message>
</context>
<context>
    <name>OnePicePrint</name>
    <message>
        <source>One Pice Print</source>
        <translation>Druck mit einem Klick</translation>
    </message>
    <message>
        <source>The slice file was not saved.</source>
        <translation>Die Slice-Datei wurde nicht gespeichert.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
</context>
<context>
    <name>PasswordField</name>
    <message>
        <source>password</source>
        <translation>Passwort</translation>
    </message>
</context>
<context>
    <name>PathField</name>
    <message>
        <source>Please choose a file</source>
        <translation>Bitte einen Ordner wählen</translation>
    </message>
</context>
<context>
    <name>PedestalDialog</name>
    <message>
        <source>Base Configure</source>
        <translation>Sockel einrichten</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Hole Location</source>
        <translation>Öffnung</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Open Up</source>
        <translation>Oben offen</translation>
    </message>
    <message>
        <source>Open Down</source>
        <translation>Unten offen</translation>
    </message>
    <message>
        <source>Executed</source>
        <translation>Ausführen</translation>
    </message>
</context>
<context>
    <name>PreferenceDlg</name>
    <message>
        <source>Shortcut</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Maus</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Print Param</source>
        <translation>Druckparameter</translation>
    </message>
    <message>
        <source>Orvane Cloud Settings</source>
        <translation>Orvane-Cloud-Einstellungen</translation>
    </message>
</context>
<context>
    <name>PrintParamPage</name>
    <message>
        <source>Profile is latest</source>
        <translation>Die Profile sind aktuell</translation>
    </message>
    <message>
        <source>Profile updates success</source>
        <translation>Profile erfolgreich aktualisiert</translation>
    </message>
    <message>
        <source>There are parameters available for update. Do you want to update them?</source>
        <translation>Es gibt neue Parameter. Möchten Sie sie aktualisieren?</translation>
    </message>
    <message>
        <source>Printer Model</source>
        <translation>Druckermodell</translation>
    </message>
    <message>
        <source>Get Update</source>
        <translation>Aktualisierung laden</translation>
    </message>
    <message>
        <source>Please log in to orvane cloud</source>
        <translation>Bitte melden Sie sich bei der Orvane Cloud an</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Export All</source>
        <translation>Alle exportieren</translation>
    </message>
</context>
<context>
    <name>PrinterCard</name>
    <message>
        <source>Added</source>
        <translation>Gewählt</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Wählen</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Bauraum</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Auflösung</translation>
    </message>
    <message>
        <source>screen size: </source>
        <translation>Bildschirmgröße: </translation>
    </message>
</context>
<context>
    <name>PrinterController</name>
    <message>
        <source>The printer &quot;%1&quot; is not known.</source>
        <translation>Der Drucker „%1“ ist unbekannt.</translation>
    </message>
</context>
<context>
    <name>PrinterList</name>
    <message>
        <source>Devices on the network</source>
        <translation>Geräte im Netzwerk</translation>
    </message>
    <message>
        <source>No device found</source>
        <translation>Kein Gerät gefunden</translation>
    </message>
</context>
<context>
    <name>PrinterPanel</name>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Resin config exported faild</source>
        <translation>Export des Harzprofils fehlgeschlagen</translation>
    </message>
    <message>
        <source>Resin config exported successfully</source>
        <translation>Harzprofil erfolgreich exportiert</translation>
    </message>
    <message>
        <source>All resin configs exported successfully</source>
        <translation>Alle Harzprofile erfolgreich exportiert</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Drucker</translation>
    </message>
    <message>
        <source>Remove Printer</source>
        <translation>Drucker entfernen</translation>
    </message>
    <message>
        <source>Add Printer</source>
        <translation>Drucker hinzufügen</translation>
    </message>
    <message>
        <source>Model List</source>
        <translation>Modellliste</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Create Model</source>
        <translation>Modell erstellen</translation>
    </message>
    <message>
        <source>Delete Model</source>
        <translation>Modell löschen</translation>
    </message>
    <message>
        <source>Choose All</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>Parameter Config</source>
        <translation>Harzprofil</translation>
    </message>
    <message>
        <source>No parameter configuration is selected</source>
        <translation>Kein Harzprofil ausgewählt</translation>
    </message>
    <message>
        <source>Resin Name</source>
        <translation>Harz</translation>
    </message>
    <message>
        <source>Layer Thickness</source>
        <translation>Schichtdicke</translation>
    </message>
    <message>
        <source>Support Name</source>
        <translation>Stützprofil</translation>
    </message>
</context>
<context>
    <name>Project</name>
    <message>
        <source>The file cannot be read.</source>
        <translation>Die Datei kann nicht gelesen werden.</translation>
    </message>
</context>
<context>
    <name>QShortcut</name>
    <message>
        <source>Ctrl</source>
        <translation>Strg</translation>
    </message>
    <message>
        <source>Alt</source>
        <translatorcomment>The name printed on the key cap of keyboards for this language.</translatorcomment>
        <translation>Alt</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Umschalt</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Entf</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Pos1</translation>
    </message>
</context>
<context>
    <name>RecentMenu</name>
    <message>
        <source>Clear History</source>
        <translation>Verlauf löschen</translation>
    </message>
</context>
<context>
    <name>RepairDlg</name>
    <message>
        <source>Model Repair</source>
        <translation>Modellreparatur</translation>
    </message>
    <message>
        <source>Faces</source>
        <translation>Flächen</translation>
    </message>
    <message>
        <source>Vertices</source>
        <translation>Eckpunkte</translation>
    </message>
    <message>
        <source>Shells</source>
        <translation>Schalen</translation>
    </message>
    <message>
        <source>Reversed faces</source>
        <translation>Umgedrehte Flächen</translation>
    </message>
    <message>
        <source>Bad edges</source>
        <translation>Fehlerhafte Kanten</translation>
    </message>
    <message>
        <source>Holes</source>
        <translation>Löcher</translation>
    </message>
    <message>
        <source>Intersecting faces</source>
        <translation>Sich schneidende Flächen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>Reparieren</translation>
    </message>
</context>
<context>
    <name>RepairMenu</name>
    <message>
        <source>Repair</source>
        <translation>Reparieren</translation>
    </message>
    <message>
        <source>Add Base</source>
        <translation>Sockel hinzufügen</translation>
    </message>
    <message>
        <source>Model Repair</source>
        <translation>Modellreparatur</translation>
    </message>
</context>
<context>
    <name>ResinParameters</name>
    <message>
        <source>Global settings</source>
        <translation>Allgemeine Einstellungen</translation>
    </message>
    <message>
        <source>Exposure Time</source>
        <translation>Belichtungszeit</translation>
    </message>
    <message>
        <source>Rising Height</source>
        <translation>Hubhöhe</translation>
    </message>
    <message>
        <source>Motor Speed</source>
        <translation>Hubgeschwindigkeit</translation>
    </message>
    <message>
        <source>Light-off Delay</source>
        <translation>Wartezeit vor Belichtung</translation>
    </message>
    <message>
        <source>Bottom part</source>
        <translation>Bodenschichten</translation>
    </message>
    <message>
        <source>Initial Exposure</source>
        <translation>Bodenbelichtung</translation>
    </message>
    <message>
        <source>Bottom Layer Count</source>
        <translation>Anzahl Bodenschichten</translation>
    </message>
    <message>
        <source>Cushion layer</source>
        <translation>Übergangsschichten</translation>
    </message>
    <message>
        <source>Cushion layer height</source>
        <translation>Höhe der Übergangsschichten</translation>
    </message>
    <message>
        <source>Cushion layer Motor Speed</source>
        <translation>Hubgeschwindigkeit der Übergangsschichten</translation>
    </message>
    <message>
        <source>Cushion layer Turn off Delay</source>
        <translation>Wartezeit der Übergangsschichten</translation>
    </message>
    <message>
        <source>Advance settings</source>
        <translation>Erweiterte Einstellungen</translation>
    </message>
    <message>
        <source>X-axis Shrinkage Compensation</source>
        <translation>Schrumpfausgleich X</translation>
    </message>
    <message>
        <source>Y-axis Shrinkage Compensation</source>
        <translation>Schrumpfausgleich Y</translation>
    </message>
    <message>
        <source>Z-axis Shrinkage Compensation</source>
        <translation>Schrumpfausgleich Z</translation>
    </message>
    <message>
        <source>XY-axis Contour Compensation</source>
        <translation>Konturausgleich XY</translation>
    </message>
    <message>
        <source>Enable Z-axis Penetration Compensation</source>
        <translation>Durchhärtungsausgleich Z aktivieren</translation>
    </message>
    <message>
        <source>Z-axis Penetration Compensation</source>
        <translation>Durchhärtungsausgleich Z</translation>
    </message>
    <message>
        <source>Enable Anti-aliasing</source>
        <translation>Kantenglättung aktivieren</translation>
    </message>
    <message>
        <source>Gray Value Range</source>
        <translation>Graustufenbereich</translation>
    </message>
    <message>
        <source>Image Blur</source>
        <translation>Weichzeichnen</translation>
    </message>
    <message>
        <source>Image Blurred Pixels</source>
        <translation>Weichzeichnen (Pixel)</translation>
    </message>
    <message>
        <source>GPU Acceleration</source>
        <translation>GPU-Beschleunigung</translation>
    </message>
</context>
<context>
    <name>RotatePanel</name>
    <message>
        <source>Rotate</source>
        <translation>Drehen</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
</context>
<context>
    <name>SavePage</name>
    <message>
        <source>The default save path when exporting the model file</source>
        <translation>Standardordner für exportierte Modelldateien</translation>
    </message>
    <message>
        <source>The default save path when exporting the slice file</source>
        <translation>Standardordner für exportierte Slice-Dateien</translation>
    </message>
    <message>
        <source>Export the project file to the slice folder while exporting the slices.</source>
        <translation>Beim Export der Slices auch die Projektdatei in den Slice-Ordner legen.</translation>
    </message>
</context>
<context>
    <name>ScalePanel</name>
    <message>
        <source>Scale</source>
        <translation>Skalieren</translation>
    </message>
    <message>
        <source>Keep proportions</source>
        <translation>Proportionen beibehalten</translation>
    </message>
    <message>
        <source>Fit to platform</source>
        <translation>An Plattform anpassen</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
</context>
<context>
    <name>SceneMenu</name>
    <message>
        <source>Choose all</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>Delete all</source>
        <translation>Alle löschen</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>Recent Models</source>
        <translation>Letzte Modelle</translation>
    </message>
    <message>
        <source>View ISO</source>
        <translation>Isometrische Ansicht</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Alle einblenden</translation>
    </message>
</context>
<context>
    <name>SelectParameterDlg</name>
    <message>
        <source>Param select</source>
        <translation>Parameter wählen</translation>
    </message>
    <message>
        <source>Param name</source>
        <translation>Profilname</translation>
    </message>
    <message>
        <source>Deletes</source>
        <translation>Profil löschen</translation>
    </message>
    <message>
        <source>Layer Thickness</source>
        <translation>Schichtdicke</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>More Param</source>
        <translation>Mehr Parameter</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
</context>
<context>
    <name>SelectionMenu</name>
    <message>
        <source>Rotate</source>
        <translation>Drehen</translation>
    </message>
    <message>
        <source>Lay Flat</source>
        <translation>Flach legen</translation>
    </message>
    <message>
        <source>Auto Layout</source>
        <translation>Anordnen</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ausblenden</translation>
    </message>
    <message>
        <source>Hide unselected</source>
        <translation>Andere ausblenden</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Alle einblenden</translation>
    </message>
</context>
<context>
    <name>ShortcutPage</name>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>New Project</source>
        <translation>Neues Projekt</translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation>Projekt öffnen</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>Projekt speichern</translation>
    </message>
    <message>
        <source>Ctrl + Shlft + S</source>
        <translation>Strg + Umschalt + S</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>Save Model</source>
        <translation>Modell speichern</translation>
    </message>
    <message>
        <source>Recent Models</source>
        <translation>Letzte Modelle</translation>
    </message>
    <message>
        <source>Model Library</source>
        <translation>Modellbibliothek</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>Werkzeuge</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Verschieben</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Drehen</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Skalieren</translation>
    </message>
    <message>
        <source>Clone</source>
        <translation>Klonen</translation>
    </message>
    <message>
        <source>Auto Layout</source>
        <translation>Anordnen</translation>
    </message>
    <message>
        <source>Lay Flat</source>
        <translation>Flach legen</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Spiegeln</translation>
    </message>
    <message>
        <source>Easy-to-use</source>
        <translation>Praktisch</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Zentrieren</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Auf die Plattform absenken</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Move selected models X positive</source>
        <translation>Ausgewählte Modelle in +X verschieben</translation>
    </message>
    <message>
        <source>Move selected models X negative</source>
        <translation>Ausgewählte Modelle in −X verschieben</translation>
    </message>
    <message>
        <source>Move selected models Y positive</source>
        <translation>Ausgewählte Modelle in +Y verschieben</translation>
    </message>
    <message>
        <source>Move selected models Y negative</source>
        <translation>Ausgewählte Modelle in −Y verschieben</translation>
    </message>
    <message>
        <source>Rotate model CW on Z-axis.</source>
        <translation>Modell im Uhrzeigersinn um Z drehen</translation>
    </message>
    <message>
        <source>Rotate model CCW on Z-axis.</source>
        <translation>Modell gegen den Uhrzeigersinn um Z drehen</translation>
    </message>
    <message>
        <source>Rotate model CW on X-axis.</source>
        <translation>Modell im Uhrzeigersinn um X drehen</translation>
    </message>
    <message>
        <source>Rotate model CCW on X-axis.</source>
        <translation>Modell gegen den Uhrzeigersinn um X drehen</translation>
    </message>
    <message>
        <source>Rotate model CW on Y-axis.</source>
        <translation>Modell im Uhrzeigersinn um Y drehen</translation>
    </message>
    <message>
        <source>Rotate model CCW on Y-axis.</source>
        <translation>Modell gegen den Uhrzeigersinn um Y drehen</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Views</source>
        <translation>Ansichten</translation>
    </message>
    <message>
        <source>View ISO</source>
        <translation>Isometrische Ansicht</translation>
    </message>
    <message>
        <source>View Top</source>
        <translation>Ansicht von oben</translation>
    </message>
    <message>
        <source>View Bottom</source>
        <translation>Ansicht von unten</translation>
    </message>
    <message>
        <source>View Left</source>
        <translation>Ansicht von links</translation>
    </message>
    <message>
        <source>View Right</source>
        <translation>Ansicht von rechts</translation>
    </message>
    <message>
        <source>View Front</source>
        <translation>Ansicht von vorne</translation>
    </message>
    <message>
        <source>View Back</source>
        <translation>Ansicht von hinten</translation>
    </message>
    <message>
        <source>2D section Upward</source>
        <translation>2D-Schnitt nach oben</translation>
    </message>
    <message>
        <source>2D section Downward</source>
        <translation>2D-Schnitt nach unten</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Select All Models</source>
        <translation>Alle Modelle auswählen</translation>
    </message>
    <message>
        <source>Select/Deselect Model</source>
        <translation>Modell aus- oder abwählen</translation>
    </message>
    <message>
        <source>Ctrl + 左键</source>
        <translation>Strg + Linksklick</translation>
    </message>
</context>
<context>
    <name>SliceFlow</name>
    <message>
        <source>There is nothing to print on the platform.</source>
        <translation>Auf der Plattform ist nichts zu drucken.</translation>
    </message>
    <message>
        <source>Slicing could not be started.</source>
        <translation>Das Slicen konnte nicht gestartet werden.</translation>
    </message>
</context>
<context>
    <name>SliceTransDlg</name>
    <message>
        <source>Printer Management</source>
        <translation>Druckerverwaltung</translation>
    </message>
    <message>
        <source>Slice file name</source>
        <translation>Name der Slice-Datei</translation>
    </message>
    <message>
        <source>   Ip Address</source>
        <translation>   IP-Adresse</translation>
    </message>
    <message>
        <source>Only the device of the current model is displayed</source>
        <translation>Nur Drucker des aktuellen Modells werden angezeigt</translation>
    </message>
    <message>
        <source>Slice files saved as</source>
        <translation>Slice-Datei auch speichern unter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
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
        <translation>Parameter wählen</translation>
    </message>
    <message>
        <source>Auto Layout....</source>
        <translation>Modelle werden angeordnet...</translation>
    </message>
    <message>
        <source>Slice....</source>
        <translation>Slicen läuft...</translation>
    </message>
    <message>
        <source>Select Param....</source>
        <translation>Parameter werden gewählt...</translation>
    </message>
    <message>
        <source>Add Support....</source>
        <translation>Stützen werden gesetzt...</translation>
    </message>
    <message>
        <source>Exporter....</source>
        <translation>Export läuft...</translation>
    </message>
    <message>
        <source>Exporter Complete!</source>
        <translation>Export abgeschlossen!</translation>
    </message>
</context>
<context>
    <name>StandardModels</name>
    <message>
        <source>Cube</source>
        <translation>Würfel</translation>
    </message>
    <message>
        <source>Sphere</source>
        <translation>Kugel</translation>
    </message>
    <message>
        <source>Cylinder</source>
        <translation>Zylinder</translation>
    </message>
    <message>
        <source>Cone</source>
        <translation>Kegel</translation>
    </message>
    <message>
        <source>Tube</source>
        <translation>Rohr</translation>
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
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausiert</translation>
    </message>
    <message>
        <source>Transmission Stopped</source>
        <translation>Übertragung gestoppt</translation>
    </message>
    <message>
        <source>Sending</source>
        <translation>Wird gesendet</translation>
    </message>
    <message>
        <source>Send Complete</source>
        <translation>Gesendet</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Druckt</translation>
    </message>
    <message>
        <source>Pausing...</source>
        <translation>Wird pausiert...</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Gestoppt</translation>
    </message>
    <message>
        <source>Stopping...</source>
        <translation>Wird gestoppt...</translation>
    </message>
    <message>
        <source>Print Completed</source>
        <translation>Druck fertig</translation>
    </message>
    <message>
        <source>Password error</source>
        <translation>Falsches Passwort</translation>
    </message>
    <message>
        <source>Device is busy</source>
        <translation>Gerät ist beschäftigt</translation>
    </message>
    <message>
        <source>Transmission is busy, please try again later!</source>
        <translation>Es läuft bereits eine Übertragung, bitte später erneut versuchen.</translation>
    </message>
    <message>
        <source>Verificating</source>
        <translation>Wird geprüft</translation>
    </message>
    <message>
        <source>Verification Failed</source>
        <translation>Prüfung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Print Failed</source>
        <translation>Druck fehlgeschlagen</translation>
    </message>
    <message>
        <source>Starting...</source>
        <translation>Wird gestartet...</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Getrennt</translation>
    </message>
    <message>
        <source>Unknown Error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
    <message>
        <source>Password required</source>
        <translation>Passwort erforderlich</translation>
    </message>
</context>
<context>
    <name>StatusMessage</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>StlFile</name>
    <message>
        <source>The file cannot be read.</source>
        <translation>Die Datei kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The file is damaged or is not an STL file.</source>
        <translation>Die Datei ist beschädigt oder keine STL-Datei.</translation>
    </message>
    <message>
        <source>The file holds no triangles.</source>
        <translation>Die Datei enthält keine Dreiecke.</translation>
    </message>
</context>
<context>
    <name>SupportPanel</name>
    <message>
        <source>This operation will delete the support.Do you want to continue?</source>
        <translation>Dabei werden die Stützen gelöscht. Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>Support config exported successfully</source>
        <translation>Stützprofil erfolgreich exportiert</translation>
    </message>
    <message>
        <source>All support configs exported successfully</source>
        <translation>Alle Stützprofile erfolgreich exportiert</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Stützen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Erweitert</translation>
    </message>
    <message>
        <source>Support Config</source>
        <translation>Stützprofil</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Delete current support configuration?</source>
        <translation>Aktuelles Stützprofil löschen?</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>ExportAll</source>
        <translation>Alle exportieren</translation>
    </message>
    <message>
        <source>Height from Platform</source>
        <translation>Höhe über Plattform</translation>
    </message>
    <message>
        <source>Touch Tip Distance</source>
        <translation>Spitzenabstand</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Winkel</translation>
    </message>
    <message>
        <source>Add Base</source>
        <translation>Sockel hinzufügen</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Mitte</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Unten</translation>
    </message>
    <message>
        <source>Base</source>
        <translation>Sockel</translation>
    </message>
    <message>
        <source>Top Shape</source>
        <translation>Spitzenform</translation>
    </message>
    <message>
        <source>Cone</source>
        <translation>Kegel</translation>
    </message>
    <message>
        <source>Upper Diameter</source>
        <translation>Oberer Durchmesser</translation>
    </message>
    <message>
        <source>Lower Diameter</source>
        <translation>Unterer Durchmesser</translation>
    </message>
    <message>
        <source>Top Length</source>
        <translation>Spitzenlänge</translation>
    </message>
    <message>
        <source>Contact Shape</source>
        <translation>Kontaktform</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Sphere</source>
        <translation>Kugel</translation>
    </message>
    <message>
        <source>Contact Diameter</source>
        <translation>Kontaktdurchmesser</translation>
    </message>
    <message>
        <source>Contact Depth</source>
        <translation>Kontakttiefe</translation>
    </message>
    <message>
        <source>Middle Shape</source>
        <translation>Form der Säule</translation>
    </message>
    <message>
        <source>Cylinder</source>
        <translation>Zylinder</translation>
    </message>
    <message>
        <source>Middle Diameter</source>
        <translation>Säulendurchmesser</translation>
    </message>
    <message>
        <source>Small Pillar Shape</source>
        <translation>Form kleiner Säulen</translation>
    </message>
    <message>
        <source>Prism</source>
        <translation>Prisma</translation>
    </message>
    <message>
        <source>Small Pillar Diameter</source>
        <translation>Durchmesser kleiner Säulen</translation>
    </message>
    <message>
        <source>Bottom Shape</source>
        <translation>Fußform</translation>
    </message>
    <message>
        <source>Cube</source>
        <translation>Würfel</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Dicke</translation>
    </message>
    <message>
        <source>Base Shape</source>
        <translation>Sockelform</translation>
    </message>
    <message>
        <source>Skate</source>
        <translation>Kufe</translation>
    </message>
    <message>
        <source>Base Scale</source>
        <translation>Sockelgröße</translation>
    </message>
    <message>
        <source>Auto Support</source>
        <translation>Automatische Stützen</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Alle löschen</translation>
    </message>
    <message>
        <source>Manual Support</source>
        <translation>Manuelle Stützen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Fertig</translation>
    </message>
</context>
<context>
    <name>ToolHint</name>
    <message>
        <source>Mirror along</source>
        <translation>Spiegeln entlang</translation>
    </message>
    <message>
        <source>Select a model first.</source>
        <translation>Wählen Sie zuerst ein Modell aus.</translation>
    </message>
</context>
<context>
    <name>ToolPanel</name>
    <message>
        <source>Select a model first.</source>
        <translation>Wählen Sie zuerst ein Modell aus.</translation>
    </message>
</context>
<context>
    <name>TopToolBar</name>
    <message>
        <source>Hole</source>
        <translation>Bohren</translation>
    </message>
    <message>
        <source>Hollow part</source>
        <translation>Aushöhlen</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Teilen</translation>
    </message>
    <message>
        <source>Lettering</source>
        <translation>Beschriften</translation>
    </message>
    <message>
        <source>Ranging</source>
        <translation>Messen</translation>
    </message>
    <message>
        <source>Lay Flat</source>
        <translation>Flach legen</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Spiegeln</translation>
    </message>
    <message>
        <source>Honeycomb</source>
        <translation>Waben</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>Projekt speichern</translation>
    </message>
    <message>
        <source>Recent Models</source>
        <translation>Letzte Modelle</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source> (Ctrl+Z))</source>
        <translation> (Strg+Z)</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Print Control</source>
        <translation>Drucksteuerung</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Downloads</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
</context>
<context>
    <name>UpdateDlg</name>
    <message>
        <source>Release Notes</source>
        <translation>Versionshinweise</translation>
    </message>
    <message>
        <source>Check for updates when the software starts.</source>
        <translation>Beim Start nach Updates suchen.</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Überspringen</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
</context>
<context>
    <name>UploadFinishedNoteDlg</name>
    <message>
        <source>Update completed</source>
        <translation>Update abgeschlossen</translation>
    </message>
    <message>
        <source>The version upgrade is completed, thank you for your continued support!</source>
        <translation>Das Update ist abgeschlossen. Vielen Dank für Ihre Treue!</translation>
    </message>
    <message>
        <source>Release Notes</source>
        <translation>Versionshinweise</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>the version, then the words Release Notes</comment>
        <translation>%2 %1</translation>
    </message>
</context>
<context>
    <name>UserFiles</name>
    <message>
        <source>Could not write &quot;%1&quot;. The folder may be read-only or the disk full.</source>
        <translation>„%1“ konnte nicht geschrieben werden. Der Ordner ist vielleicht schreibgeschützt oder der Datenträger voll.</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot;. %2</source>
        <translation>„%1“ konnte nicht geöffnet werden. %2</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>Die Datei kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The file is damaged or of another kind.</source>
        <translation>Die Datei ist beschädigt oder von anderer Art.</translation>
    </message>
</context>
<context>
    <name>VestaBox</name>
    <message>
        <source>offical_introduction</source>
        <translation>Ein Slicer für Harz-3D-Drucker: Modelle platzieren, aushöhlen und stützen, slicen und an den Drucker senden.</translation>
    </message>
    <message>
        <source>offical_legal_notice</source>
        <translation>Erstellt mit Qt, das unter der GNU Lesser General Public License, Version 3, verwendet wird.</translation>
    </message>
</context>
<context>
    <name>ViewButtons</name>
    <message>
        <source>View ISO</source>
        <translation>Isometrische Ansicht</translation>
    </message>
    <message>
        <source>Perspective View</source>
        <translation>Perspektivisch</translation>
    </message>
    <message>
        <source>Orthogonal View</source>
        <translation>Orthogonal</translation>
    </message>
</context>
<context>
    <name>ViewCube</name>
    <message>
        <source>Top</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Unten</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Vorne</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Hinten</translation>
    </message>
</context>
<context>
    <name>ViewMenu</name>
    <message>
        <source>ShowModelFace</source>
        <translation>Flächen</translation>
    </message>
    <message>
        <source>ShowModelLine</source>
        <translation>Drahtgitter</translation>
    </message>
    <message>
        <source>ShowModelFaceLine</source>
        <translation>Flächen und Kanten</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
</context>
<context>
    <name>WorkFlowBar</name>
    <message>
        <source>Prepare</source>
        <translation>Vorbereiten</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Supports</source>
        <translation>Stützen</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Anordnen</translation>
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
        <translation>Aushöhlen</translation>
    </message>
    <message>
        <source>Wall thickness</source>
        <translation>Wandstärke</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>Genauigkeit</translation>
    </message>
    <message>
        <source>Higher is finer, and slower.</source>
        <translation>Höher ist feiner, aber langsamer.</translation>
    </message>
    <message>
        <source>Infill</source>
        <translation>Füllung</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Cross pillars</source>
        <translation>Kreuzstreben</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Dichte</translation>
    </message>
    <message>
        <source>Open bottom</source>
        <translation>Unten offen</translation>
    </message>
    <message>
        <source>Hollow</source>
        <translation>Aushöhlen</translation>
    </message>
    <message>
        <source>Fill solid</source>
        <translation>Voll füllen</translation>
    </message>
</context>
<context>
    <name>info</name>
    <message>
        <source>Hole</source>
        <translation>Loch bohren</translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation>Durchmesser</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>Tiefe</translation>
    </message>
    <message>
        <source>Click on a model to drill a hole into it.</source>
        <translation>Klicken Sie auf ein Modell, um ein Loch hineinzubohren.</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::BaseCommand</name>
    <message>
        <source>Adding a base</source>
        <translation>Sockel wird hinzugefügt</translation>
    </message>
    <message>
        <source>The cavity of %1 is now closed and would trap resin: drill a drain hole with &quot;Hole&quot;.</source>
        <translation>Der Hohlraum von %1 ist jetzt geschlossen und würde Harz einschließen: Bohren Sie mit „Bohren“ ein Ablaufloch.</translation>
    </message>
    <message>
        <source>Adding a base was cancelled; the models are as they were.</source>
        <translation>Das Hinzufügen des Sockels wurde abgebrochen, die Modelle sind unverändert.</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::Commands</name>
    <message>
        <source>Save STL</source>
        <translation>STL speichern</translation>
    </message>
    <message>
        <source>Saving models</source>
        <translation>Modelle werden gespeichert</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::ConfigurationManager</name>
    <message>
        <source>The support settings could not be written to &quot;%1&quot;.</source>
        <translation>Die Stützeinstellungen konnten nicht in „%1“ geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::DLPSupportOp</name>
    <message>
        <source>Click the model to add a support. Press E to move supports.</source>
        <translation>Klicken Sie auf das Modell, um eine Stütze zu setzen. Mit E verschieben Sie Stützen.</translation>
    </message>
    <message>
        <source>Click a support to delete it, or drag a rectangle and press Delete.</source>
        <translation>Klicken Sie auf eine Stütze, um sie zu löschen, oder ziehen Sie einen Rahmen auf und drücken Sie Entf.</translation>
    </message>
    <message>
        <source>Drag a support by its tip to move it.</source>
        <translation>Ziehen Sie eine Stütze an ihrer Spitze, um sie zu verschieben.</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::DistanceTool</name>
    <message>
        <source>Click two points to measure the distance between them</source>
        <translation>Klicken Sie auf zwei Punkte, um ihren Abstand zu messen</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::DrillTool</name>
    <message>
        <source>Drilling a hole</source>
        <translation>Loch wird gebohrt</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::FlattenTool</name>
    <message>
        <source>Click the face that is to lie on the platform</source>
        <translation>Klicken Sie auf die Fläche, die auf der Plattform liegen soll</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::HollowTool</name>
    <message>
        <source>The cavity of %1 is closed and would trap resin: drill a drain hole with &quot;Hole&quot;.</source>
        <translation>Der Hohlraum von %1 ist geschlossen und würde Harz einschließen: Bohren Sie mit „Bohren“ ein Ablaufloch.</translation>
    </message>
    <message>
        <source>Hollowing was cancelled; the models are as they were.</source>
        <translation>Das Aushöhlen wurde abgebrochen, die Modelle sind unverändert.</translation>
    </message>
    <message>
        <source>Filling models</source>
        <translation>Modelle werden gefüllt</translation>
    </message>
    <message>
        <source>Hollowing models</source>
        <translation>Modelle werden ausgehöhlt</translation>
    </message>
    <message>
        <source>Hollowing left %1 edges of %2 open, where it could not close the surface: check the model before printing, or try another wall thickness.</source>
        <translation>Das Aushöhlen hat %1 Kanten von %2 offen gelassen, wo es die Oberfläche nicht schließen konnte: Prüfen Sie das Modell vor dem Drucken, oder versuchen Sie eine andere Wandstärke.</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::HoneycombTool</name>
    <message>
        <source>Hollowing models into columns</source>
        <translation>Modelle werden mit Säulen ausgehöhlt</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::InfoProvider</name>
    <message>
        <source>%1 models</source>
        <translation>%1 Modelle</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::LayoutTool</name>
    <message>
        <source>Not all models fit on the platform. The rest were put behind it.</source>
        <translation>Nicht alle Modelle passen auf die Plattform. Die übrigen stehen dahinter.</translation>
    </message>
    <message>
        <source>Arranging models</source>
        <translation>Modelle werden angeordnet</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::LetterTool</name>
    <message>
        <source>Type a text first.</source>
        <translation>Geben Sie zuerst einen Text ein.</translation>
    </message>
    <message>
        <source>Writing letters</source>
        <translation>Text wird aufgebracht</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::ModelLoader</name>
    <message>
        <source>Loading models</source>
        <translation>Modelle werden geladen</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::PrinterController</name>
    <message>
        <source>Resin profiles</source>
        <translation>Harzprofile</translation>
    </message>
    <message>
        <source>Some stored printers or resin profiles are damaged. The file was kept as &quot;%1&quot;.</source>
        <translation>Einige gespeicherte Drucker oder Harzprofile sind beschädigt. Die Datei wurde als „%1“ aufbewahrt.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>The profile was imported for the printer &quot;%1&quot;.</source>
        <translation>Das Profil wurde für den Drucker „%1“ importiert.</translation>
    </message>
    <message>
        <source>There is no resin profile in &quot;%1&quot;.</source>
        <translation>In „%1“ ist kein Harzprofil enthalten.</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Input can not be empty</source>
        <translation>Die Eingabe darf nicht leer sein</translation>
    </message>
    <message>
        <source>This name already exists</source>
        <translation>Dieser Name ist bereits vergeben</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::Project</name>
    <message>
        <source>Projects</source>
        <translation>Projekte</translation>
    </message>
    <message>
        <source>Saving the project</source>
        <translation>Projekt wird gespeichert</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>Projekt speichern</translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation>Projekt öffnen</translation>
    </message>
    <message>
        <source>Opening the project</source>
        <translation>Projekt wird geöffnet</translation>
    </message>
    <message>
        <source>The project&apos;s printer and resin were not taken over. %1</source>
        <translation>Drucker und Harz des Projekts wurden nicht übernommen. %1</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::RepairCommand</name>
    <message>
        <source>Checking models</source>
        <translation>Modelle werden geprüft</translation>
    </message>
    <message>
        <source>Repairing models</source>
        <translation>Modelle werden repariert</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::SliceFlow</name>
    <message>
        <source>No parameter configuration is selected</source>
        <translation>Kein Harzprofil ausgewählt</translation>
    </message>
    <message>
        <source>Preparing models</source>
        <translation>Modelle werden vorbereitet</translation>
    </message>
    <message>
        <source>Slicing</source>
        <translation>Slicen läuft</translation>
    </message>
    <message>
        <source>Export to local</source>
        <translation>Lokal exportieren</translation>
    </message>
    <message>
        <source>Slice files</source>
        <translation>Slice-Dateien</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be used as a file name.</source>
        <translation>„%1“ kann nicht als Dateiname verwendet werden.</translation>
    </message>
    <message>
        <source>Saving a copy</source>
        <translation>Kopie wird gespeichert</translation>
    </message>
    <message>
        <source>What exceeds the printing platform will be cut off: %1. Continue?</source>
        <translation>Was über die Druckplattform hinausragt, wird abgeschnitten: %1. Fortfahren?</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::SplitTool</name>
    <message>
        <source>Select one model to split.</source>
        <translation>Wählen Sie ein Modell zum Teilen aus.</translation>
    </message>
    <message>
        <source>Splitting a model</source>
        <translation>Modell wird geteilt</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::SupportConfigController</name>
    <message>
        <source>Import support configurations</source>
        <translation>Stützprofile importieren</translation>
    </message>
    <message>
        <source>Export support configuration</source>
        <translation>Stützprofil exportieren</translation>
    </message>
    <message>
        <source>Export all support configurations</source>
        <translation>Alle Stützprofile exportieren</translation>
    </message>
    <message>
        <source>The folder cannot be read, so the support configurations in it are not offered.</source>
        <translation>Der Ordner kann nicht gelesen werden, daher werden die Stützprofile darin nicht angeboten.</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::TcpPrinter</name>
    <message>
        <source>&quot;%1&quot; could not be sent to &quot;%2&quot;.</source>
        <translation>„%1“ konnte nicht an „%2“ gesendet werden.</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::ToolTips</name>
    <message>
        <source>Drag a model, or type its position.</source>
        <translation>Ziehen Sie ein Modell oder geben Sie seine Position ein.</translation>
    </message>
    <message>
        <source>Arrange all models on the platform.</source>
        <translation>Alle Modelle auf der Plattform anordnen.</translation>
    </message>
    <message>
        <source>Drill a hole through which resin can drain.</source>
        <translation>Ein Loch bohren, durch das Harz abfließen kann.</translation>
    </message>
    <message>
        <source>Save resin by leaving only a wall.</source>
        <translation>Harz sparen, indem nur eine Wand stehen bleibt.</translation>
    </message>
    <message>
        <source>Cut a model in two.</source>
        <translation>Ein Modell in zwei Teile schneiden.</translation>
    </message>
    <message>
        <source>Raise or sink a text on the surface.</source>
        <translation>Einen Text erhaben oder vertieft auf die Oberfläche bringen.</translation>
    </message>
    <message>
        <source>Measure the distance between two points.</source>
        <translation>Den Abstand zwischen zwei Punkten messen.</translation>
    </message>
    <message>
        <source>Turn a face of your choice down onto the platform.</source>
        <translation>Eine beliebige Fläche nach unten auf die Plattform drehen.</translation>
    </message>
    <message>
        <source>Fill a model with hollow columns.</source>
        <translation>Ein Modell mit hohlen Säulen füllen.</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::TransferModel</name>
    <message>
        <source>The chosen printer is no longer ready. Nothing was sent.</source>
        <translation>Der gewählte Drucker ist nicht mehr bereit. Es wurde nichts gesendet.</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::WebSocketPrinter</name>
    <message>
        <source>The connection to &quot;%1&quot; was lost. Sending goes on when the printer is back.</source>
        <translation>Die Verbindung zu „%1“ ist unterbrochen. Das Senden geht weiter, sobald der Drucker wieder da ist.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be sent to &quot;%2&quot;.</source>
        <translation>„%1“ konnte nicht an „%2“ gesendet werden.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; did not pass the check of &quot;%2&quot;.</source>
        <translation>„%1“ hat die Prüfung durch „%2“ nicht bestanden.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has refused the command.</source>
        <translation>„%1“ hat den Befehl abgelehnt.</translation>
    </message>
</context>
<context>
    <name>split</name>
    <message>
        <source>Split</source>
        <translation>Teilen</translation>
    </message>
    <message>
        <source>Across</source>
        <translation>Achse</translation>
    </message>
    <message>
        <source>At</source>
        <translation>Position</translation>
    </message>
</context>
<context>
    <name>supportbay::SupportWorkFlow</name>
    <message>
        <source>The support points of %1 could not be saved, so its supports will not be printed. They come back when you return to the support step.</source>
        <translation>Die Stützpunkte von %1 konnten nicht gespeichert werden, seine Stützen werden daher nicht gedruckt. Sie kehren zurück, wenn Sie wieder zum Schritt Stützen gehen.</translation>
    </message>
    <message>
        <source>The support points of %1 could not be saved.</source>
        <translation>Die Stützpunkte von %1 konnten nicht gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>zvkernel::AccountService</name>
    <message>
        <source>This edition has no cloud service.</source>
        <translation>Diese Ausgabe hat keinen Cloud-Dienst.</translation>
    </message>
</context>
<context>
    <name>zvkernel::IoManager</name>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Models and projects</source>
        <translation>Modelle und Projekte</translation>
    </message>
</context>
<context>
    <name>zvkernel::JobExecutor</name>
    <message>
        <source>There is not enough memory for this operation.</source>
        <translation>Für diesen Vorgang reicht der Speicher nicht aus.</translation>
    </message>
    <message>
        <source>The operation failed.</source>
        <translation>Der Vorgang ist fehlgeschlagen.</translation>
    </message>
</context>
</TS>
