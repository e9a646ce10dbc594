<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>AccountDlg</name>
    <message>
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Wachtwoord</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Afmelden</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Aanmelden</translation>
    </message>
</context>
<context>
    <name>Actions</name>
    <message>
        <source>New Project</source>
        <translation>Nieuw project</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Openen</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>Project opslaan</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Ongedaan maken</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Opnieuw</translation>
    </message>
    <message>
        <source>Delete Model</source>
        <translation>Model verwijderen</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles selecteren</translation>
    </message>
</context>
<context>
    <name>AdaptModelDlg</name>
    <message>
        <source>Tips</source>
        <translation>Melding</translation>
    </message>
    <message>
        <source>The model is too large or too small, Scale to the fit size?</source>
        <translation>Het model is te groot of te klein. Schalen naar een passend formaat?</translation>
    </message>
    <message>
        <source>Delete model</source>
        <translation>Model verwijderen</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Negeren</translation>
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
        <translation>Printer toevoegen</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>serie</translation>
    </message>
    <message>
        <source>Printer Name</source>
        <translation>Printernaam</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Zoeken</translation>
    </message>
    <message>
        <source>No printer of this series has that name.</source>
        <translation>Geen printer uit deze serie heeft die naam.</translation>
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
        <translation>Geavanceerde supportinstellingen</translation>
    </message>
    <message>
        <source>Cross Width</source>
        <translation>Breedte kruisverbanden</translation>
    </message>
    <message>
        <source>Cross Start Height</source>
        <translation>Beginhoogte kruisverbanden</translation>
    </message>
    <message>
        <source>Overhangs Only</source>
        <translation>Alleen overhangen</translation>
    </message>
    <message>
        <source>Guide Plate Support</source>
        <translation>Supports voor geleideplaat</translation>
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
        <translation>totaal </translation>
    </message>
    <message>
        <source>The download is complete and you can start the installation!</source>
        <translation>De download is voltooid, je kunt de installatie starten.</translation>
    </message>
    <message>
        <source>The download failed.</source>
        <translation>De download is mislukt.</translation>
    </message>
    <message>
        <source>During the update, the software will be closed. Please wait for a moment and the software will automatically restart. Hot update will not delete user configurations.</source>
        <translation>Tijdens de update wordt het programma afgesloten. Wacht even: het start daarna automatisch opnieuw. De update verwijdert je instellingen niet.</translation>
    </message>
    <message>
        <source>After the download is complete, the update is automatically performed</source>
        <translation>Update automatisch installeren na het downloaden</translation>
    </message>
    <message>
        <source>Install and restart</source>
        <translation>Installeren en herstarten</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>the program&apos;s name, then the word Updated</comment>
        <translation>%2 van %1</translation>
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
        <translation>Melding</translation>
    </message>
</context>
<context>
    <name>CAboutUsDlg</name>
    <message>
        <source>About Us</source>
        <translation>Over</translation>
    </message>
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
        <translation>Telefoon</translation>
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
        <translation>Kopieën</translation>
    </message>
</context>
<context>
    <name>CloudAndWifiDlg</name>
    <message>
        <source>Print Control</source>
        <translation>Printbesturing</translation>
    </message>
    <message>
        <source>Printer port</source>
        <translation>Printerpoort</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Vernieuwen</translation>
    </message>
</context>
<context>
    <name>CloudPage</name>
    <message>
        <source>The default path for downloading models in Orvane Cloud.</source>
        <translation>Standaardmap voor modellen die uit Orvane Cloud worden gedownload.</translation>
    </message>
    <message>
        <source>Automatically log out when exiting the software</source>
        <translation>Automatisch afmelden bij het afsluiten van het programma</translation>
    </message>
</context>
<context>
    <name>CusPreferenceObject</name>
    <message>
        <source>Preferences</source>
        <translation>Voorkeuren</translation>
    </message>
</context>
<context>
    <name>CustomDialogObject</name>
    <message>
        <source>Delete selected supports?</source>
        <translation>Geselecteerde supports verwijderen?</translation>
    </message>
</context>
<context>
    <name>DeleteSupportDlg</name>
    <message>
        <source>Delete Support?Support can&apos;t be restored</source>
        <translation>Supports verwijderen? Ze kunnen niet worden hersteld.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>DeviceCard</name>
    <message>
        <source>Stop the print? It cannot be continued.</source>
        <translation>De print stoppen? Hij kan niet worden hervat.</translation>
    </message>
    <message>
        <source>Sending</source>
        <translation>Verzenden</translation>
    </message>
    <message>
        <source>No file has been sent yet</source>
        <translation>Nog geen bestand verzonden</translation>
    </message>
    <message>
        <source>Layer %1 of %2, %3 left</source>
        <translation>Laag %1 van %2, nog %3</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Hervatten</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauzeren</translation>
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
        <translation>Vernieuwen</translation>
    </message>
</context>
<context>
    <name>DeviceTable</name>
    <message>
        <source>IP address</source>
        <translation>IP-adres</translation>
    </message>
    <message>
        <source>Printer Name</source>
        <translation>Printernaam</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>password</source>
        <translation>Wachtwoord</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Vernieuwen</translation>
    </message>
</context>
<context>
    <name>DialogContext</name>
    <message>
        <source>Rename</source>
        <translation>Hernoemen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Layer Thickness</source>
        <translation>Laagdikte</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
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
        <translation>Bewerken</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Alles deselecteren</translation>
    </message>
</context>
<context>
    <name>EmptySceneHint</name>
    <message>
        <source>Start with a model</source>
        <translation>Begin met een model</translation>
    </message>
    <message>
        <source>Drop STL files here, or open them.</source>
        <translation>Sleep STL-bestanden hierheen of open ze.</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Bestand openen</translation>
    </message>
</context>
<context>
    <name>FileList</name>
    <message>
        <source>Nothing here yet</source>
        <translation>Nog niets</translation>
    </message>
</context>
<context>
    <name>FileMenu</name>
    <message>
        <source>File</source>
        <translation>Bestand</translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation>Project openen</translation>
    </message>
    <message>
        <source>Open Recent Files</source>
        <translation>Recente bestanden</translation>
    </message>
    <message>
        <source>Open Recent Projects</source>
        <translation>Recente projecten</translation>
    </message>
    <message>
        <source>Save STL</source>
        <translation>STL opslaan</translation>
    </message>
    <message>
        <source>Merge Export</source>
        <translation>Samen exporteren</translation>
    </message>
    <message>
        <source>Respective Exports</source>
        <translation>Afzonderlijk exporteren</translation>
    </message>
    <message>
        <source>Save Project As</source>
        <translation>Project opslaan als</translation>
    </message>
    <message>
        <source>Standard Model</source>
        <translation>Basisvormen</translation>
    </message>
</context>
<context>
    <name>FlowButtons</name>
    <message>
        <source>Parameters have been changed. Do you want to save?</source>
        <translation>De parameters zijn gewijzigd. Wil je ze opslaan?</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>Send to Printer</source>
        <translation>Naar printer sturen</translation>
    </message>
    <message>
        <source>Export to local</source>
        <translation>Lokaal exporteren</translation>
    </message>
    <message>
        <source>One piece print</source>
        <translation>Printen met één klik</translation>
    </message>
</context>
<context>
    <name>FolderView</name>
    <message>
        <source>No file manager could be started. The folder is:</source>
        <translation>Er kon geen bestandsbeheerder worden gestart. De map is:</translation>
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
        <translation>Voorkeuren</translation>
    </message>
    <message>
        <source>Check Update</source>
        <translation>Zoeken naar updates</translation>
    </message>
    <message>
        <source>View Log</source>
        <translation>Logboek bekijken</translation>
    </message>
    <message>
        <source>Online Feedback</source>
        <translation>Online feedback</translation>
    </message>
    <message>
        <source>User Manual</source>
        <translation>Handleiding</translation>
    </message>
    <message>
        <source>About Us</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
</context>
<context>
    <name>HoneycombPanel</name>
    <message>
        <source>Honeycomb</source>
        <translation>Honingraat</translation>
    </message>
    <message>
        <source>Wall thickness</source>
        <translation>Wanddikte</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>Precisie</translation>
    </message>
    <message>
        <source>Higher is finer, and slower.</source>
        <translation>Hoger is fijner, maar trager.</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Zuilen</translation>
    </message>
    <message>
        <source>Hexagonal</source>
        <translation>Zeshoekig</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Vierkant</translation>
    </message>
    <message>
        <source>Column size</source>
        <translation>Zuilgrootte</translation>
    </message>
    <message>
        <source>Column gap</source>
        <translation>Zuilafstand</translation>
    </message>
    <message>
        <source>Columns up to the top</source>
        <translation>Zuilen tot boven</translation>
    </message>
    <message>
        <source>Column height</source>
        <translation>Zuilhoogte</translation>
    </message>
    <message>
        <source>Side holes</source>
        <translation>Zijgaten</translation>
    </message>
    <message>
        <source>Hole spacing</source>
        <translation>Gatafstand</translation>
    </message>
    <message>
        <source>Each hole is %1 mm across.</source>
        <translation>Elk gat is %1 mm breed.</translation>
    </message>
    <message>
        <source>Open bottom</source>
        <translation>Open bodem</translation>
    </message>
    <message>
        <source>Hollow</source>
        <translation>Uithollen</translation>
    </message>
</context>
<context>
    <name>ImportImageDlg</name>
    <message>
        <source>Import Image</source>
        <translation>Afbeelding importeren</translation>
    </message>
    <message>
        <source>Base Height</source>
        <translation>Basishoogte</translation>
    </message>
    <message>
        <source>Maximum Height</source>
        <translation>Maximale hoogte</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breedte</translation>
    </message>
    <message>
        <source>Relief</source>
        <translation>Reliëf</translation>
    </message>
    <message>
        <source>Lighter is higher</source>
        <translation>Lichter is hoger</translation>
    </message>
    <message>
        <source>Darker is higher</source>
        <translation>Donkerder is hoger</translation>
    </message>
    <message>
        <source>Smoothing</source>
        <translation>Afvlakken</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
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
        <translation>Lagen: </translation>
    </message>
    <message>
        <source>Model: </source>
        <translation>Model: </translation>
    </message>
    <message>
        <source>Size: </source>
        <translation>Afmetingen: </translation>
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
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>LayoutPanel</name>
    <message>
        <source>Auto Layout</source>
        <translation>Schikken</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>Tussenruimte</translation>
    </message>
    <message>
        <source>Margin</source>
        <translation>Marge</translation>
    </message>
    <message>
        <source>Turn models to make room</source>
        <translation>Modellen draaien om ruimte te maken</translation>
    </message>
    <message>
        <source>Arrange all</source>
        <translation>Alles schikken</translation>
    </message>
</context>
<context>
    <name>LcdUsageScale</name>
    <message>
        <source>LCD Usage time statistics</source>
        <translation>Gebruiksduur van het LCD</translation>
    </message>
</context>
<context>
    <name>LeftToolBar</name>
    <message>
        <source>Library</source>
        <translation>Bibliotheek</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Verplaatsen</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Draaien</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Schalen</translation>
    </message>
    <message>
        <source>Clone</source>
        <translation>Klonen</translation>
    </message>
    <message>
        <source>Auto Layout</source>
        <translation>Schikken</translation>
    </message>
</context>
<context>
    <name>LetteringPanel</name>
    <message>
        <source>Lettering</source>
        <translation>Beletteren</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Grootte</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>Letters</translation>
    </message>
    <message>
        <source>Raised</source>
        <translation>Verhoogd</translation>
    </message>
    <message>
        <source>Sunk</source>
        <translation>Verdiept</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Hoogte</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>Diepte</translation>
    </message>
    <message>
        <source>Click on a model to place the text.</source>
        <translation>Klik op een model om de tekst te plaatsen.</translation>
    </message>
</context>
<context>
    <name>MainMenuBar</name>
    <message>
        <source>More</source>
        <translation>Meer</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Open Local Folder</source>
        <translation>Map openen</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>opgeslagen</translation>
    </message>
    <message>
        <source>The openGL version is too low,which will affect the performance of some software.Please update the graphics card driver.</source>
        <translation>De OpenGL-versie is te oud; sommige functies werken daardoor minder goed. Werk het stuurprogramma van de videokaart bij.</translation>
    </message>
    <message>
        <source>The model exceeds the printing platform</source>
        <translation>Het model steekt buiten het printplatform uit</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Doorgaan</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>The project has unsaved changes. Do you want to save it?</source>
        <translation>Het project heeft niet-opgeslagen wijzigingen. Wil je het opslaan?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Don&apos;t Save</source>
        <translation>Niet opslaan</translation>
    </message>
    <message>
        <source>This is the latest version.</source>
        <translation>Dit is de nieuwste versie.</translation>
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
        <translation>Opgeslagen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>MessageSkipBtnDlg</name>
    <message>
        <source>Skip</source>
        <translation>Overslaan</translation>
    </message>
</context>
<context>
    <name>ModelHistoryDlg</name>
    <message>
        <source>Recent Models</source>
        <translation>Recente modellen</translation>
    </message>
    <message>
        <source>Models</source>
        <translation>Modellen</translation>
    </message>
    <message>
        <source>Projects</source>
        <translation>Projecten</translation>
    </message>
    <message>
        <source>Find more models</source>
        <translation>Meer modellen zoeken</translation>
    </message>
</context>
<context>
    <name>ModelLibraryPopup</name>
    <message>
        <source>Library</source>
        <translation>Bibliotheek</translation>
    </message>
</context>
<context>
    <name>ModelList</name>
    <message>
        <source>Transparent</source>
        <translation>Transparant</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Verbergen</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Tonen</translation>
    </message>
    <message>
        <source>No models yet</source>
        <translation>Nog geen modellen</translation>
    </message>
</context>
<context>
    <name>MousePage</name>
    <message>
        <source>Box Selection Model</source>
        <translation>Selecteren met een kader</translation>
    </message>
    <message>
        <source>Hold Left button</source>
        <translation>Linkerknop ingedrukt houden</translation>
    </message>
    <message>
        <source>Move Platform</source>
        <translation>Platform verschuiven</translation>
    </message>
    <message>
        <source>Hold Middle button</source>
        <translation>Middelste knop ingedrukt houden</translation>
    </message>
    <message>
        <source>Zoom in and out</source>
        <translation>In- en uitzoomen</translation>
    </message>
    <message>
        <source>Scroll Middle button</source>
        <translation>Scrollwiel draaien</translation>
    </message>
    <message>
        <source>Rotate Platform</source>
        <translation>Platform draaien</translation>
    </message>
    <message>
        <source>Hold Right button</source>
        <translation>Rechterknop ingedrukt houden</translation>
    </message>
</context>
<context>
    <name>MovePanel</name>
    <message>
        <source>Move</source>
        <translation>Verplaatsen</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centreren</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Neerzetten</translation>
    </message>
</context>
<context>
    <name>NewProjectMessageDlg</name>
    <message>
        <source>A new project is about to be opened. Do you want to save the existing project before opening it?</source>
        <translation>Er wordt een nieuw project geopend. Wil je het huidige project eerst opslaan?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
</context>
<context>
    <name>NoDevices</name>
    <message>
        <source>Looking for printers on your network...</source>
        <translation>Printers in het netwerk zoeken...</translation>
    </message>
    <message>
        <source>Printers of other models are hidden.</source>
        <translation>Printers van andere modellen zijn verborgen.</translation>
    </message>
</context>
<context>
    <name>OnePicePrint</name>
    <message>
        <source>One Pice Print</source>
        <translation>Printen met één klik</translation>
    </message>
    <message>
        <source>The slice file was not saved.</source>
        <translation>Het slicebestand is niet opgeslagen.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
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
        <translation>wachtwoord</translation>
    </message>
</context>
<context>
    <name>PathField</name>
    <message>
        <source>Please choose a file</source>
        <translation>Kies een map</translation>
    </message>
</context>
<context>
    <name>PedestalDialog</name>
    <message>
        <source>Base Configure</source>
        <translation>Basis instellen</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Hoogte</translation>
    </message>
    <message>
        <source>Hole Location</source>
        <translation>Opening</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Open Up</source>
        <translation>Open aan de bovenkant</translation>
    </message>
    <message>
        <source>Open Down</source>
        <translation>Open aan de onderkant</translation>
    </message>
    <message>
        <source>Executed</source>
        <translation>Toepassen</translation>
    </message>
</context>
<context>
    <name>PreferenceDlg</name>
    <message>
        <source>Shortcut</source>
        <translation>Sneltoetsen</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Muis</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Print Param</source>
        <translation>Printparameters</translation>
    </message>
    <message>
        <source>Orvane Cloud Settings</source>
        <translation>Orvane Cloud</translation>
    </message>
</context>
<context>
    <name>PrintParamPage</name>
    <message>
        <source>Profile is latest</source>
        <translation>De profielen zijn actueel</translation>
    </message>
    <message>
        <source>Profile updates success</source>
        <translation>Profielen bijgewerkt</translation>
    </message>
    <message>
        <source>There are parameters available for update. Do you want to update them?</source>
        <translation>Er zijn nieuwere parameters beschikbaar. Wil je ze bijwerken?</translation>
    </message>
    <message>
        <source>Printer Model</source>
        <translation>Printermodel</translation>
    </message>
    <message>
        <source>Get Update</source>
        <translation>Bijwerken</translation>
    </message>
    <message>
        <source>Please log in to orvane cloud</source>
        <translation>Meld je aan bij Orvane Cloud</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporteren</translation>
    </message>
    <message>
        <source>Export All</source>
        <translation>Alles exporteren</translation>
    </message>
</context>
<context>
    <name>PrinterCard</name>
    <message>
        <source>Added</source>
        <translation>Gekozen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Kiezen</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Bouwvolume</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolutie</translation>
    </message>
    <message>
        <source>screen size: </source>
        <translation>Schermgrootte: </translation>
    </message>
</context>
<context>
    <name>PrinterController</name>
    <message>
        <source>The printer &quot;%1&quot; is not known.</source>
        <translation>De printer ‘%1’ is onbekend.</translation>
    </message>
</context>
<context>
    <name>PrinterList</name>
    <message>
        <source>Devices on the network</source>
        <translation>Apparaten in het netwerk</translation>
    </message>
    <message>
        <source>No device found</source>
        <translation>Geen apparaat gevonden</translation>
    </message>
</context>
<context>
    <name>PrinterPanel</name>
    <message>
        <source>Import</source>
        <translation>Importeren</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporteren</translation>
    </message>
    <message>
        <source>Resin config exported faild</source>
        <translation>Exporteren van het harsprofiel mislukt</translation>
    </message>
    <message>
        <source>Resin config exported successfully</source>
        <translation>Harsprofiel geëxporteerd</translation>
    </message>
    <message>
        <source>All resin configs exported successfully</source>
        <translation>Alle harsprofielen geëxporteerd</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Printer</translation>
    </message>
    <message>
        <source>Remove Printer</source>
        <translation>Printer verwijderen</translation>
    </message>
    <message>
        <source>Add Printer</source>
        <translation>Printer toevoegen</translation>
    </message>
    <message>
        <source>Model List</source>
        <translation>Modellen</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Openen</translation>
    </message>
    <message>
        <source>Create Model</source>
        <translation>Model maken</translation>
    </message>
    <message>
        <source>Delete Model</source>
        <translation>Model verwijderen</translation>
    </message>
    <message>
        <source>Choose All</source>
        <translation>Alles selecteren</translation>
    </message>
    <message>
        <source>Parameter Config</source>
        <translation>Harsprofiel</translation>
    </message>
    <message>
        <source>No parameter configuration is selected</source>
        <translation>Geen harsprofiel geselecteerd</translation>
    </message>
    <message>
        <source>Resin Name</source>
        <translation>Hars</translation>
    </message>
    <message>
        <source>Layer Thickness</source>
        <translation>Laagdikte</translation>
    </message>
    <message>
        <source>Support Name</source>
        <translation>Supportprofiel</translation>
    </message>
</context>
<context>
    <name>Project</name>
    <message>
        <source>The file cannot be read.</source>
        <translation>Het bestand kan niet worden gelezen.</translation>
    </message>
</context>
<context>
    <name>QShortcut</name>
    <message>
        <source>Ctrl</source>
        <translatorcomment>The name printed on the key cap of keyboards for this language.</translatorcomment>
        <translation>Ctrl</translation>
    </message>
    <message>
        <source>Alt</source>
        <translatorcomment>The name printed on the key cap of keyboards for this language.</translatorcomment>
        <translation>Alt</translation>
    </message>
    <message>
        <source>Shift</source>
        <translatorcomment>The name printed on the key cap of keyboards for this language.</translatorcomment>
        <translation>Shift</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Home</source>
        <translatorcomment>The name printed on the key cap of keyboards for this language.</translatorcomment>
        <translation>Home</translation>
    </message>
</context>
<context>
    <name>RecentMenu</name>
    <message>
        <source>Clear History</source>
        <translation>Geschiedenis wissen</translation>
    </message>
</context>
<context>
    <name>RepairDlg</name>
    <message>
        <source>Model Repair</source>
        <translation>Model repareren</translation>
    </message>
    <message>
        <source>Faces</source>
        <translation>Vlakken</translation>
    </message>
    <message>
        <source>Vertices</source>
        <translation>Hoekpunten</translation>
    </message>
    <message>
        <source>Shells</source>
        <translation>Schillen</translation>
    </message>
    <message>
        <source>Reversed faces</source>
        <translation>Omgekeerde vlakken</translation>
    </message>
    <message>
        <source>Bad edges</source>
        <translation>Foute randen</translation>
    </message>
    <message>
        <source>Holes</source>
        <translation>Gaten</translation>
    </message>
    <message>
        <source>Intersecting faces</source>
        <translation>Snijdende vlakken</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>Repareren</translation>
    </message>
</context>
<context>
    <name>RepairMenu</name>
    <message>
        <source>Repair</source>
        <translation>Repareren</translation>
    </message>
    <message>
        <source>Add Base</source>
        <translation>Basis toevoegen</translation>
    </message>
    <message>
        <source>Model Repair</source>
        <translation>Model repareren</translation>
    </message>
</context>
<context>
    <name>ResinParameters</name>
    <message>
        <source>Global settings</source>
        <translation>Algemene instellingen</translation>
    </message>
    <message>
        <source>Exposure Time</source>
        <translation>Belichtingstijd</translation>
    </message>
    <message>
        <source>Rising Height</source>
        <translation>Hefhoogte</translation>
    </message>
    <message>
        <source>Motor Speed</source>
        <translation>Hefsnelheid</translation>
    </message>
    <message>
        <source>Light-off Delay</source>
        <translation>Wachttijd met licht uit</translation>
    </message>
    <message>
        <source>Bottom part</source>
        <translation>Bodemlagen</translation>
    </message>
    <message>
        <source>Initial Exposure</source>
        <translation>Belichting bodemlagen</translation>
    </message>
    <message>
        <source>Bottom Layer Count</source>
        <translation>Aantal bodemlagen</translation>
    </message>
    <message>
        <source>Cushion layer</source>
        <translation>Overgangslagen</translation>
    </message>
    <message>
        <source>Cushion layer height</source>
        <translation>Hoogte overgangslagen</translation>
    </message>
    <message>
        <source>Cushion layer Motor Speed</source>
        <translation>Hefsnelheid overgangslagen</translation>
    </message>
    <message>
        <source>Cushion layer Turn off Delay</source>
        <translation>Wachttijd overgangslagen</translation>
    </message>
    <message>
        <source>Advance settings</source>
        <translation>Geavanceerde instellingen</translation>
    </message>
    <message>
        <source>X-axis Shrinkage Compensation</source>
        <translation>Krimpcompensatie X</translation>
    </message>
    <message>
        <source>Y-axis Shrinkage Compensation</source>
        <translation>Krimpcompensatie Y</translation>
    </message>
    <message>
        <source>Z-axis Shrinkage Compensation</source>
        <translation>Krimpcompensatie Z</translation>
    </message>
    <message>
        <source>XY-axis Contour Compensation</source>
        <translation>Contourcompensatie XY</translation>
    </message>
    <message>
        <source>Enable Z-axis Penetration Compensation</source>
        <translation>Doorhardingscompensatie Z inschakelen</translation>
    </message>
    <message>
        <source>Z-axis Penetration Compensation</source>
        <translation>Doorhardingscompensatie Z</translation>
    </message>
    <message>
        <source>Enable Anti-aliasing</source>
        <translation>Anti-aliasing inschakelen</translation>
    </message>
    <message>
        <source>Gray Value Range</source>
        <translation>Grijswaardenbereik</translation>
    </message>
    <message>
        <source>Image Blur</source>
        <translation>Vervagen</translation>
    </message>
    <message>
        <source>Image Blurred Pixels</source>
        <translation>Vervaging (pixels)</translation>
    </message>
    <message>
        <source>GPU Acceleration</source>
        <translation>GPU-versnelling</translation>
    </message>
</context>
<context>
    <name>RotatePanel</name>
    <message>
        <source>Rotate</source>
        <translation>Draaien</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Herstellen</translation>
    </message>
</context>
<context>
    <name>SavePage</name>
    <message>
        <source>The default save path when exporting the model file</source>
        <translation>Standaardmap voor geëxporteerde modellen</translation>
    </message>
    <message>
        <source>The default save path when exporting the slice file</source>
        <translation>Standaardmap voor geëxporteerde slicebestanden</translation>
    </message>
    <message>
        <source>Export the project file to the slice folder while exporting the slices.</source>
        <translation>Bij het exporteren van de slices ook het projectbestand in de slicemap zetten.</translation>
    </message>
</context>
<context>
    <name>ScalePanel</name>
    <message>
        <source>Scale</source>
        <translation>Schalen</translation>
    </message>
    <message>
        <source>Keep proportions</source>
        <translation>Verhoudingen behouden</translation>
    </message>
    <message>
        <source>Fit to platform</source>
        <translation>Passend op platform</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Herstellen</translation>
    </message>
</context>
<context>
    <name>SceneMenu</name>
    <message>
        <source>Choose all</source>
        <translation>Alles selecteren</translation>
    </message>
    <message>
        <source>Delete all</source>
        <translation>Alles verwijderen</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Bestand openen</translation>
    </message>
    <message>
        <source>Recent Models</source>
        <translation>Recente modellen</translation>
    </message>
    <message>
        <source>View ISO</source>
        <translation>Isometrisch aanzicht</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Alles tonen</translation>
    </message>
</context>
<context>
    <name>SelectParameterDlg</name>
    <message>
        <source>Param select</source>
        <translation>Parameters kiezen</translation>
    </message>
    <message>
        <source>Param name</source>
        <translation>Profielnaam</translation>
    </message>
    <message>
        <source>Deletes</source>
        <translation>Profiel verwijderen</translation>
    </message>
    <message>
        <source>Layer Thickness</source>
        <translation>Laagdikte</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importeren</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bewerken</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Herstellen</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Opslaan als</translation>
    </message>
    <message>
        <source>More Param</source>
        <translation>Meer parameters</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
</context>
<context>
    <name>SelectionMenu</name>
    <message>
        <source>Rotate</source>
        <translation>Draaien</translation>
    </message>
    <message>
        <source>Lay Flat</source>
        <translation>Plat leggen</translation>
    </message>
    <message>
        <source>Auto Layout</source>
        <translation>Schikken</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Verbergen</translation>
    </message>
    <message>
        <source>Hide unselected</source>
        <translation>Overige verbergen</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Alles tonen</translation>
    </message>
</context>
<context>
    <name>ShortcutPage</name>
    <message>
        <source>File</source>
        <translation>Bestand</translation>
    </message>
    <message>
        <source>New Project</source>
        <translation>Nieuw project</translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation>Project openen</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>Project opslaan</translation>
    </message>
    <message>
        <source>Ctrl + Shlft + S</source>
        <translation>Ctrl + Shift + S</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Bestand openen</translation>
    </message>
    <message>
        <source>Save Model</source>
        <translation>Model opslaan</translation>
    </message>
    <message>
        <source>Recent Models</source>
        <translation>Recente modellen</translation>
    </message>
    <message>
        <source>Model Library</source>
        <translation>Modelbibliotheek</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>Functies</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Verplaatsen</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Draaien</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Schalen</translation>
    </message>
    <message>
        <source>Clone</source>
        <translation>Klonen</translation>
    </message>
    <message>
        <source>Auto Layout</source>
        <translation>Schikken</translation>
    </message>
    <message>
        <source>Lay Flat</source>
        <translation>Plat leggen</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Spiegelen</translation>
    </message>
    <message>
        <source>Easy-to-use</source>
        <translation>Handig</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centreren</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Op het platform neerzetten</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Plakken</translation>
    </message>
    <message>
        <source>Move selected models X positive</source>
        <translation>Selectie verplaatsen naar +X</translation>
    </message>
    <message>
        <source>Move selected models X negative</source>
        <translation>Selectie verplaatsen naar −X</translation>
    </message>
    <message>
        <source>Move selected models Y positive</source>
        <translation>Selectie verplaatsen naar +Y</translation>
    </message>
    <message>
        <source>Move selected models Y negative</source>
        <translation>Selectie verplaatsen naar −Y</translation>
    </message>
    <message>
        <source>Rotate model CW on Z-axis.</source>
        <translation>Model rechtsom draaien om Z</translation>
    </message>
    <message>
        <source>Rotate model CCW on Z-axis.</source>
        <translation>Model linksom draaien om Z</translation>
    </message>
    <message>
        <source>Rotate model CW on X-axis.</source>
        <translation>Model rechtsom draaien om X</translation>
    </message>
    <message>
        <source>Rotate model CCW on X-axis.</source>
        <translation>Model linksom draaien om X</translation>
    </message>
    <message>
        <source>Rotate model CW on Y-axis.</source>
        <translation>Model rechtsom draaien om Y</translation>
    </message>
    <message>
        <source>Rotate model CCW on Y-axis.</source>
        <translation>Model linksom draaien om Y</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Views</source>
        <translation>Aanzichten</translation>
    </message>
    <message>
        <source>View ISO</source>
        <translation>Isometrisch aanzicht</translation>
    </message>
    <message>
        <source>View Top</source>
        <translation>Bovenaanzicht</translation>
    </message>
    <message>
        <source>View Bottom</source>
        <translation>Onderaanzicht</translation>
    </message>
    <message>
        <source>View Left</source>
        <translation>Linkeraanzicht</translation>
    </message>
    <message>
        <source>View Right</source>
        <translation>Rechteraanzicht</translation>
    </message>
    <message>
        <source>View Front</source>
        <translation>Vooraanzicht</translation>
    </message>
    <message>
        <source>View Back</source>
        <translation>Achteraanzicht</translation>
    </message>
    <message>
        <source>2D section Upward</source>
        <translation>2D-doorsnede omhoog</translation>
    </message>
    <message>
        <source>2D section Downward</source>
        <translation>2D-doorsnede omlaag</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Inzoomen</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Uitzoomen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bewerken</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Ongedaan maken</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Opnieuw</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Select All Models</source>
        <translation>Alle modellen selecteren</translation>
    </message>
    <message>
        <source>Select/Deselect Model</source>
        <translation>Model (de)selecteren</translation>
    </message>
    <message>
        <source>Ctrl + 左键</source>
        <translation>Ctrl + linkerklik</translation>
    </message>
</context>
<context>
    <name>SliceFlow</name>
    <message>
        <source>There is nothing to print on the platform.</source>
        <translation>Er staat niets op het platform om te printen.</translation>
    </message>
    <message>
        <source>Slicing could not be started.</source>
        <translation>Het slicen kon niet worden gestart.</translation>
    </message>
</context>
<context>
    <name>SliceTransDlg</name>
    <message>
        <source>Printer Management</source>
        <translation>Printerbeheer</translation>
    </message>
    <message>
        <source>Slice file name</source>
        <translation>Naam van het slicebestand</translation>
    </message>
    <message>
        <source>   Ip Address</source>
        <translation>   IP-adres</translation>
    </message>
    <message>
        <source>Only the device of the current model is displayed</source>
        <translation>Alleen printers van het huidige model worden getoond</translation>
    </message>
    <message>
        <source>Slice files saved as</source>
        <translation>Slicebestand ook opslaan als</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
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
        <translation>Parameters kiezen</translation>
    </message>
    <message>
        <source>Auto Layout....</source>
        <translation>Automatisch schikken...</translation>
    </message>
    <message>
        <source>Slice....</source>
        <translation>Slicen...</translation>
    </message>
    <message>
        <source>Select Param....</source>
        <translation>Parameters kiezen...</translation>
    </message>
    <message>
        <source>Add Support....</source>
        <translation>Supports toevoegen...</translation>
    </message>
    <message>
        <source>Exporter....</source>
        <translation>Exporteren...</translation>
    </message>
    <message>
        <source>Exporter Complete!</source>
        <translation>Export voltooid!</translation>
    </message>
</context>
<context>
    <name>StandardModels</name>
    <message>
        <source>Cube</source>
        <translation>Kubus</translation>
    </message>
    <message>
        <source>Sphere</source>
        <translation>Bol</translation>
    </message>
    <message>
        <source>Cylinder</source>
        <translation>Cilinder</translation>
    </message>
    <message>
        <source>Cone</source>
        <translation>Kegel</translation>
    </message>
    <message>
        <source>Tube</source>
        <translation>Buis</translation>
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
        <translation>Beschikbaar</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Gepauzeerd</translation>
    </message>
    <message>
        <source>Transmission Stopped</source>
        <translation>Overdracht gestopt</translation>
    </message>
    <message>
        <source>Sending</source>
        <translation>Verzenden</translation>
    </message>
    <message>
        <source>Send Complete</source>
        <translation>Verzonden</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Bezig met printen</translation>
    </message>
    <message>
        <source>Pausing...</source>
        <translation>Pauzeren...</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Gestopt</translation>
    </message>
    <message>
        <source>Stopping...</source>
        <translation>Stoppen...</translation>
    </message>
    <message>
        <source>Print Completed</source>
        <translation>Print voltooid</translation>
    </message>
    <message>
        <source>Password error</source>
        <translation>Onjuist wachtwoord</translation>
    </message>
    <message>
        <source>Device is busy</source>
        <translation>Apparaat is bezet</translation>
    </message>
    <message>
        <source>Transmission is busy, please try again later!</source>
        <translation>Er loopt al een overdracht, probeer het later opnieuw.</translation>
    </message>
    <message>
        <source>Verificating</source>
        <translation>Controleren</translation>
    </message>
    <message>
        <source>Verification Failed</source>
        <translation>Controle mislukt</translation>
    </message>
    <message>
        <source>Print Failed</source>
        <translation>Print mislukt</translation>
    </message>
    <message>
        <source>Starting...</source>
        <translation>Starten...</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Niet verbonden</translation>
    </message>
    <message>
        <source>Unknown Error</source>
        <translation>Onbekende fout</translation>
    </message>
    <message>
        <source>Password required</source>
        <translation>Wachtwoord vereist</translation>
    </message>
</context>
<context>
    <name>StatusMessage</name>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>StlFile</name>
    <message>
        <source>The file cannot be read.</source>
        <translation>Het bestand kan niet worden gelezen.</translation>
    </message>
    <message>
        <source>The file is damaged or is not an STL file.</source>
        <translation>Het bestand is beschadigd of geen STL-bestand.</translation>
    </message>
    <message>
        <source>The file holds no triangles.</source>
        <translation>Het bestand bevat geen driehoeken.</translation>
    </message>
</context>
<context>
    <name>SupportPanel</name>
    <message>
        <source>This operation will delete the support.Do you want to continue?</source>
        <translation>Hierdoor worden de supports verwijderd. Wil je doorgaan?</translation>
    </message>
    <message>
        <source>Support config exported successfully</source>
        <translation>Supportprofiel geëxporteerd</translation>
    </message>
    <message>
        <source>All support configs exported successfully</source>
        <translation>Alle supportprofielen geëxporteerd</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Supports</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bewerken</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Geavanceerd</translation>
    </message>
    <message>
        <source>Support Config</source>
        <translation>Supportprofiel</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Delete current support configuration?</source>
        <translation>Huidig supportprofiel verwijderen?</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Hernoemen</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Herstellen</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importeren</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporteren</translation>
    </message>
    <message>
        <source>ExportAll</source>
        <translation>Alles exporteren</translation>
    </message>
    <message>
        <source>Height from Platform</source>
        <translation>Hoogte boven platform</translation>
    </message>
    <message>
        <source>Touch Tip Distance</source>
        <translation>Afstand van de punt</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Hoek</translation>
    </message>
    <message>
        <source>Add Base</source>
        <translation>Basis toevoegen</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Boven</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Midden</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Onder</translation>
    </message>
    <message>
        <source>Base</source>
        <translation>Basis</translation>
    </message>
    <message>
        <source>Top Shape</source>
        <translation>Vorm van de punt</translation>
    </message>
    <message>
        <source>Cone</source>
        <translation>Kegel</translation>
    </message>
    <message>
        <source>Upper Diameter</source>
        <translation>Bovendiameter</translation>
    </message>
    <message>
        <source>Lower Diameter</source>
        <translation>Onderdiameter</translation>
    </message>
    <message>
        <source>Top Length</source>
        <translation>Lengte van de punt</translation>
    </message>
    <message>
        <source>Contact Shape</source>
        <translation>Contactvorm</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>Sphere</source>
        <translation>Bol</translation>
    </message>
    <message>
        <source>Contact Diameter</source>
        <translation>Contactdiameter</translation>
    </message>
    <message>
        <source>Contact Depth</source>
        <translation>Contactdiepte</translation>
    </message>
    <message>
        <source>Middle Shape</source>
        <translation>Vorm van de pilaar</translation>
    </message>
    <message>
        <source>Cylinder</source>
        <translation>Cilinder</translation>
    </message>
    <message>
        <source>Middle Diameter</source>
        <translation>Pilaardiameter</translation>
    </message>
    <message>
        <source>Small Pillar Shape</source>
        <translation>Vorm kleine pilaren</translation>
    </message>
    <message>
        <source>Prism</source>
        <translation>Prisma</translation>
    </message>
    <message>
        <source>Small Pillar Diameter</source>
        <translation>Diameter kleine pilaren</translation>
    </message>
    <message>
        <source>Bottom Shape</source>
        <translation>Vorm van de voet</translation>
    </message>
    <message>
        <source>Cube</source>
        <translation>Kubus</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Dikte</translation>
    </message>
    <message>
        <source>Base Shape</source>
        <translation>Vorm van de basis</translation>
    </message>
    <message>
        <source>Skate</source>
        <translation>Glijder</translation>
    </message>
    <message>
        <source>Base Scale</source>
        <translation>Grootte van de basis</translation>
    </message>
    <message>
        <source>Auto Support</source>
        <translation>Automatische supports</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Alles verwijderen</translation>
    </message>
    <message>
        <source>Manual Support</source>
        <translation>Handmatige supports</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Klaar</translation>
    </message>
</context>
<context>
    <name>ToolHint</name>
    <message>
        <source>Mirror along</source>
        <translation>Spiegelen langs</translation>
    </message>
    <message>
        <source>Select a model first.</source>
        <translation>Selecteer eerst een model.</translation>
    </message>
</context>
<context>
    <name>ToolPanel</name>
    <message>
        <source>Select a model first.</source>
        <translation>Selecteer eerst een model.</translation>
    </message>
</context>
<context>
    <name>TopToolBar</name>
    <message>
        <source>Hole</source>
        <translation>Boren</translation>
    </message>
    <message>
        <source>Hollow part</source>
        <translation>Uithollen</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Splitsen</translation>
    </message>
    <message>
        <source>Lettering</source>
        <translation>Beletteren</translation>
    </message>
    <message>
        <source>Ranging</source>
        <translation>Meten</translation>
    </message>
    <message>
        <source>Lay Flat</source>
        <translation>Plat leggen</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Spiegelen</translation>
    </message>
    <message>
        <source>Honeycomb</source>
        <translation>Honingraat</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Openen</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>Project opslaan</translation>
    </message>
    <message>
        <source>Recent Models</source>
        <translation>Recente modellen</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Ongedaan maken</translation>
    </message>
    <message>
        <source> (Ctrl+Z))</source>
        <translation> (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Opnieuw</translation>
    </message>
    <message>
        <source>Print Control</source>
        <translation>Printbesturing</translation>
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
        <translation>Releaseopmerkingen</translation>
    </message>
    <message>
        <source>Check for updates when the software starts.</source>
        <translation>Bij het starten naar updates zoeken.</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Overslaan</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Downloaden</translation>
    </message>
</context>
<context>
    <name>UploadFinishedNoteDlg</name>
    <message>
        <source>Update completed</source>
        <translation>Update voltooid</translation>
    </message>
    <message>
        <source>The version upgrade is completed, thank you for your continued support!</source>
        <translation>De update is voltooid. Bedankt voor je vertrouwen!</translation>
    </message>
    <message>
        <source>Release Notes</source>
        <translation>Releaseopmerkingen</translation>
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
        <translation>Kan ‘%1’ niet schrijven. De map is misschien alleen-lezen of de schijf is vol.</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot;. %2</source>
        <translation>Kan ‘%1’ niet openen. %2</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>Het bestand kan niet worden gelezen.</translation>
    </message>
    <message>
        <source>The file is damaged or of another kind.</source>
        <translation>Het bestand is beschadigd of van een ander type.</translation>
    </message>
</context>
<context>
    <name>VestaBox</name>
    <message>
        <source>offical_introduction</source>
        <translation>Een slicer voor 3D-printers met hars: plaats je modellen, hol ze uit, voorzie ze van supports, slice ze en stuur ze naar de printer.</translation>
    </message>
    <message>
        <source>offical_legal_notice</source>
        <translation>Gemaakt met Qt, dat wordt gebruikt onder de GNU Lesser General Public License, versie 3.</translation>
    </message>
</context>
<context>
    <name>ViewButtons</name>
    <message>
        <source>View ISO</source>
        <translation>Isometrisch aanzicht</translation>
    </message>
    <message>
        <source>Perspective View</source>
        <translation>Perspectief</translation>
    </message>
    <message>
        <source>Orthogonal View</source>
        <translation>Orthogonaal</translation>
    </message>
</context>
<context>
    <name>ViewCube</name>
    <message>
        <source>Top</source>
        <translation>Boven</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Onder</translation>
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
        <translation>Voor</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Achter</translation>
    </message>
</context>
<context>
    <name>ViewMenu</name>
    <message>
        <source>ShowModelFace</source>
        <translation>Vlakken</translation>
    </message>
    <message>
        <source>ShowModelLine</source>
        <translation>Draadmodel</translation>
    </message>
    <message>
        <source>ShowModelFaceLine</source>
        <translation>Vlakken en randen</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Beeld</translation>
    </message>
</context>
<context>
    <name>WorkFlowBar</name>
    <message>
        <source>Prepare</source>
        <translation>Voorbereiden</translation>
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
        <translation>Schikken</translation>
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
        <translation>Uithollen</translation>
    </message>
    <message>
        <source>Wall thickness</source>
        <translation>Wanddikte</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>Precisie</translation>
    </message>
    <message>
        <source>Higher is finer, and slower.</source>
        <translation>Hoger is fijner, maar trager.</translation>
    </message>
    <message>
        <source>Infill</source>
        <translation>Vulling</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>Cross pillars</source>
        <translation>Kruispilaren</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Dichtheid</translation>
    </message>
    <message>
        <source>Open bottom</source>
        <translation>Open bodem</translation>
    </message>
    <message>
        <source>Hollow</source>
        <translation>Uithollen</translation>
    </message>
    <message>
        <source>Fill solid</source>
        <translation>Massief vullen</translation>
    </message>
</context>
<context>
    <name>info</name>
    <message>
        <source>Hole</source>
        <translation>Gat boren</translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation>Diameter</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>Diepte</translation>
    </message>
    <message>
        <source>Click on a model to drill a hole into it.</source>
        <translation>Klik op een model om er een gat in te boren.</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::BaseCommand</name>
    <message>
        <source>Adding a base</source>
        <translation>Basis toevoegen</translation>
    </message>
    <message>
        <source>The cavity of %1 is now closed and would trap resin: drill a drain hole with &quot;Hole&quot;.</source>
        <translation>De holte van %1 is nu gesloten en zou hars vasthouden: boor een afvoergat met ‘Boren’.</translation>
    </message>
    <message>
        <source>Adding a base was cancelled; the models are as they were.</source>
        <translation>Het toevoegen van de basis is geannuleerd; de modellen zijn ongewijzigd.</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::Commands</name>
    <message>
        <source>Save STL</source>
        <translation>STL opslaan</translation>
    </message>
    <message>
        <source>Saving models</source>
        <translation>Modellen opslaan</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::ConfigurationManager</name>
    <message>
        <source>The support settings could not be written to &quot;%1&quot;.</source>
        <translation>De supportinstellingen konden niet naar ‘%1’ worden geschreven.</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::DLPSupportOp</name>
    <message>
        <source>Click the model to add a support. Press E to move supports.</source>
        <translation>Klik op het model om een support toe te voegen. Druk op E om supports te verplaatsen.</translation>
    </message>
    <message>
        <source>Click a support to delete it, or drag a rectangle and press Delete.</source>
        <translation>Klik op een support om het te verwijderen, of trek een kader en druk op Delete.</translation>
    </message>
    <message>
        <source>Drag a support by its tip to move it.</source>
        <translation>Sleep een support aan de punt om het te verplaatsen.</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::DistanceTool</name>
    <message>
        <source>Click two points to measure the distance between them</source>
        <translation>Klik op twee punten om de afstand ertussen te meten</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::DrillTool</name>
    <message>
        <source>Drilling a hole</source>
        <translation>Gat boren</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::FlattenTool</name>
    <message>
        <source>Click the face that is to lie on the platform</source>
        <translation>Klik op het vlak dat op het platform moet liggen</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::HollowTool</name>
    <message>
        <source>The cavity of %1 is closed and would trap resin: drill a drain hole with &quot;Hole&quot;.</source>
        <translation>De holte van %1 is gesloten en zou hars vasthouden: boor een afvoergat met ‘Boren’.</translation>
    </message>
    <message>
        <source>Hollowing was cancelled; the models are as they were.</source>
        <translation>Het uithollen is geannuleerd; de modellen zijn ongewijzigd.</translation>
    </message>
    <message>
        <source>Filling models</source>
        <translation>Modellen vullen</translation>
    </message>
    <message>
        <source>Hollowing models</source>
        <translation>Modellen uithollen</translation>
    </message>
    <message>
        <source>Hollowing left %1 edges of %2 open, where it could not close the surface: check the model before printing, or try another wall thickness.</source>
        <translation>Het uithollen heeft %1 randen van %2 open gelaten, waar het het oppervlak niet kon sluiten: controleer het model vóór het printen, of probeer een andere wanddikte.</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::HoneycombTool</name>
    <message>
        <source>Hollowing models into columns</source>
        <translation>Modellen uithollen met zuilen</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::InfoProvider</name>
    <message>
        <source>%1 models</source>
        <translation>%1 modellen</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::LayoutTool</name>
    <message>
        <source>Not all models fit on the platform. The rest were put behind it.</source>
        <translation>Niet alle modellen passen op het platform. De rest is erachter gezet.</translation>
    </message>
    <message>
        <source>Arranging models</source>
        <translation>Modellen schikken</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::LetterTool</name>
    <message>
        <source>Type a text first.</source>
        <translation>Typ eerst een tekst.</translation>
    </message>
    <message>
        <source>Writing letters</source>
        <translation>Tekst aanbrengen</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::ModelLoader</name>
    <message>
        <source>Loading models</source>
        <translation>Modellen laden</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::PrinterController</name>
    <message>
        <source>Resin profiles</source>
        <translation>Harsprofielen</translation>
    </message>
    <message>
        <source>Some stored printers or resin profiles are damaged. The file was kept as &quot;%1&quot;.</source>
        <translation>Sommige opgeslagen printers of harsprofielen zijn beschadigd. Het bestand is bewaard als ‘%1’.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importeren</translation>
    </message>
    <message>
        <source>The profile was imported for the printer &quot;%1&quot;.</source>
        <translation>Het profiel is geïmporteerd voor de printer ‘%1’.</translation>
    </message>
    <message>
        <source>There is no resin profile in &quot;%1&quot;.</source>
        <translation>‘%1’ bevat geen harsprofiel.</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Opslaan als</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporteren</translation>
    </message>
    <message>
        <source>Input can not be empty</source>
        <translation>Dit veld mag niet leeg zijn</translation>
    </message>
    <message>
        <source>This name already exists</source>
        <translation>Deze naam bestaat al</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::Project</name>
    <message>
        <source>Projects</source>
        <translation>Projecten</translation>
    </message>
    <message>
        <source>Saving the project</source>
        <translation>Project opslaan</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>Project opslaan</translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation>Project openen</translation>
    </message>
    <message>
        <source>Opening the project</source>
        <translation>Project openen</translation>
    </message>
    <message>
        <source>The project&apos;s printer and resin were not taken over. %1</source>
        <translation>De printer en hars van het project zijn niet overgenomen. %1</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::RepairCommand</name>
    <message>
        <source>Checking models</source>
        <translation>Modellen controleren</translation>
    </message>
    <message>
        <source>Repairing models</source>
        <translation>Modellen repareren</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::SliceFlow</name>
    <message>
        <source>No parameter configuration is selected</source>
        <translation>Geen harsprofiel geselecteerd</translation>
    </message>
    <message>
        <source>Preparing models</source>
        <translation>Modellen voorbereiden</translation>
    </message>
    <message>
        <source>Slicing</source>
        <translation>Slicen</translation>
    </message>
    <message>
        <source>Export to local</source>
        <translation>Lokaal exporteren</translation>
    </message>
    <message>
        <source>Slice files</source>
        <translation>Slicebestanden</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be used as a file name.</source>
        <translation>‘%1’ kan niet als bestandsnaam worden gebruikt.</translation>
    </message>
    <message>
        <source>Saving a copy</source>
        <translation>Kopie opslaan</translation>
    </message>
    <message>
        <source>What exceeds the printing platform will be cut off: %1. Continue?</source>
        <translation>Wat buiten het printplatform uitsteekt, wordt afgesneden: %1. Doorgaan?</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::SplitTool</name>
    <message>
        <source>Select one model to split.</source>
        <translation>Selecteer één model om te splitsen.</translation>
    </message>
    <message>
        <source>Splitting a model</source>
        <translation>Model splitsen</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::SupportConfigController</name>
    <message>
        <source>Import support configurations</source>
        <translation>Supportprofielen importeren</translation>
    </message>
    <message>
        <source>Export support configuration</source>
        <translation>Supportprofiel exporteren</translation>
    </message>
    <message>
        <source>Export all support configurations</source>
        <translation>Alle supportprofielen exporteren</translation>
    </message>
    <message>
        <source>The folder cannot be read, so the support configurations in it are not offered.</source>
        <translation>De map kan niet worden gelezen, dus de supportprofielen erin worden niet aangeboden.</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::TcpPrinter</name>
    <message>
        <source>&quot;%1&quot; could not be sent to &quot;%2&quot;.</source>
        <translation>‘%1’ kon niet naar ‘%2’ worden verzonden.</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::ToolTips</name>
    <message>
        <source>Drag a model, or type its position.</source>
        <translation>Sleep een model of typ de positie.</translation>
    </message>
    <message>
        <source>Arrange all models on the platform.</source>
        <translation>Alle modellen op het platform schikken.</translation>
    </message>
    <message>
        <source>Drill a hole through which resin can drain.</source>
        <translation>Een gat boren waardoor de hars kan weglopen.</translation>
    </message>
    <message>
        <source>Save resin by leaving only a wall.</source>
        <translation>Hars besparen door alleen een wand over te laten.</translation>
    </message>
    <message>
        <source>Cut a model in two.</source>
        <translation>Een model in tweeën snijden.</translation>
    </message>
    <message>
        <source>Raise or sink a text on the surface.</source>
        <translation>Een tekst verhoogd of verdiept op het oppervlak aanbrengen.</translation>
    </message>
    <message>
        <source>Measure the distance between two points.</source>
        <translation>De afstand tussen twee punten meten.</translation>
    </message>
    <message>
        <source>Turn a face of your choice down onto the platform.</source>
        <translation>Een vlak naar keuze omlaag op het platform draaien.</translation>
    </message>
    <message>
        <source>Fill a model with hollow columns.</source>
        <translation>Een model vullen met holle zuilen.</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::TransferModel</name>
    <message>
        <source>The chosen printer is no longer ready. Nothing was sent.</source>
        <translation>De gekozen printer is niet meer gereed. Er is niets verzonden.</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::WebSocketPrinter</name>
    <message>
        <source>The connection to &quot;%1&quot; was lost. Sending goes on when the printer is back.</source>
        <translation>De verbinding met ‘%1’ is verbroken. Het verzenden gaat verder zodra de printer terug is.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be sent to &quot;%2&quot;.</source>
        <translation>‘%1’ kon niet naar ‘%2’ worden verzonden.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; did not pass the check of &quot;%2&quot;.</source>
        <translation>‘%1’ is niet door de controle van ‘%2’ gekomen.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has refused the command.</source>
        <translation>‘%1’ heeft de opdracht geweigerd.</translation>
    </message>
</context>
<context>
    <name>split</name>
    <message>
        <source>Split</source>
        <translation>Splitsen</translation>
    </message>
    <message>
        <source>Across</source>
        <translation>As</translation>
    </message>
    <message>
        <source>At</source>
        <translation>Positie</translation>
    </message>
</context>
<context>
    <name>supportbay::SupportWorkFlow</name>
    <message>
        <source>The support points of %1 could not be saved, so its supports will not be printed. They come back when you return to the support step.</source>
        <translation>De supportpunten van %1 konden niet worden opgeslagen, dus de supports worden niet geprint. Ze komen terug als je naar de stap Supports teruggaat.</translation>
    </message>
    <message>
        <source>The support points of %1 could not be saved.</source>
        <translation>De supportpunten van %1 konden niet worden opgeslagen.</translation>
    </message>
</context>
<context>
    <name>zvkernel::AccountService</name>
    <message>
        <source>This edition has no cloud service.</source>
        <translation>Deze editie heeft geen clouddienst.</translation>
    </message>
</context>
<context>
    <name>zvkernel::IoManager</name>
    <message>
        <source>Open</source>
        <translation>Openen</translation>
    </message>
    <message>
        <source>Models and projects</source>
        <translation>Modellen en projecten</translation>
    </message>
</context>
<context>
    <name>zvkernel::JobExecutor</name>
    <message>
        <source>There is not enough memory for this operation.</source>
        <translation>Er is niet genoeg geheugen voor deze bewerking.</translation>
    </message>
    <message>
        <source>The operation failed.</source>
        <translation>De bewerking is mislukt.</translation>
    </message>
</context>
</TS>
