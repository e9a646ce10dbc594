<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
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
        <translation>Disconnetti</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Accedi</translation>
    </message>
</context>
<context>
    <name>Actions</name>
    <message>
        <source>New Project</source>
        <translation>Nuovo progetto</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>Salva progetto</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ripeti</translation>
    </message>
    <message>
        <source>Delete Model</source>
        <translation>Elimina modello</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleziona tutto</translation>
    </message>
</context>
<context>
    <name>AdaptModelDlg</name>
    <message>
        <source>Tips</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>The model is too large or too small, Scale to the fit size?</source>
        <translation>Il modello è troppo grande o troppo piccolo. Ridimensionarlo a una misura adatta?</translation>
    </message>
    <message>
        <source>Delete model</source>
        <translation>Elimina modello</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignora</translation>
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
        <translation>Aggiungi stampante</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Serie</translation>
    </message>
    <message>
        <source>Printer Name</source>
        <translation>Nome stampante</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>No printer of this series has that name.</source>
        <translation>Nessuna stampante di questa serie ha questo nome.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a make of printer, then the word Series</comment>
        <translation>%2 %1</translation>
    </message>
</context>
<context>
    <name>AdvancedSupportPanel</name>
    <message>
        <source>Advanced Support Settings</source>
        <translation>Impostazioni avanzate dei supporti</translation>
    </message>
    <message>
        <source>Cross Width</source>
        <translation>Larghezza delle crociere</translation>
    </message>
    <message>
        <source>Cross Start Height</source>
        <translation>Altezza iniziale delle crociere</translation>
    </message>
    <message>
        <source>Overhangs Only</source>
        <translation>Solo sporgenze</translation>
    </message>
    <message>
        <source>Guide Plate Support</source>
        <translation>Supporti per piastra guida</translation>
    </message>
</context>
<context>
    <name>AutoUpdateDownloadDlg</name>
    <message>
        <source>Updated</source>
        <translation>Aggiornamento</translation>
    </message>
    <message>
        <source>共</source>
        <translation>totale </translation>
    </message>
    <message>
        <source>The download is complete and you can start the installation!</source>
        <translation>Il download è terminato, puoi avviare l&apos;installazione.</translation>
    </message>
    <message>
        <source>The download failed.</source>
        <translation>Il download non è riuscito.</translation>
    </message>
    <message>
        <source>During the update, the software will be closed. Please wait for a moment and the software will automatically restart. Hot update will not delete user configurations.</source>
        <translation>Durante l&apos;aggiornamento il programma verrà chiuso. Attendi qualche istante: si riavvierà automaticamente. L&apos;aggiornamento non elimina le tue impostazioni.</translation>
    </message>
    <message>
        <source>After the download is complete, the update is automatically performed</source>
        <translation>Installa l&apos;aggiornamento automaticamente al termine del download</translation>
    </message>
    <message>
        <source>Install and restart</source>
        <translation>Installa e riavvia</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>the program&apos;s name, then the word Updated</comment>
        <translation>%2 di %1</translation>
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
        <translation>Avviso</translation>
    </message>
</context>
<context>
    <name>CAboutUsDlg</name>
    <message>
        <source>About Us</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>aboutusdialog_webside</source>
        <translation>Sito web</translation>
    </message>
    <message>
        <source>aboutusdialog_email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>aboutusdialog_telephone</source>
        <translation>Telefono</translation>
    </message>
</context>
<context>
    <name>Clone</name>
    <message>
        <source>Clone</source>
        <translation>Clona</translation>
    </message>
    <message>
        <source>Copies</source>
        <translation>Copie</translation>
    </message>
</context>
<context>
    <name>CloudAndWifiDlg</name>
    <message>
        <source>Print Control</source>
        <translation>Controllo stampa</translation>
    </message>
    <message>
        <source>Printer port</source>
        <translation>Porta della stampante</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aggiorna</translation>
    </message>
</context>
<context>
    <name>CloudPage</name>
    <message>
        <source>The default path for downloading models in Orvane Cloud.</source>
        <translation>Cartella predefinita per i modelli scaricati da Orvane Cloud.</translation>
    </message>
    <message>
        <source>Automatically log out when exiting the software</source>
        <translation>Esci automaticamente dall&apos;account alla chiusura del programma</translation>
    </message>
</context>
<context>
    <name>CusPreferenceObject</name>
    <message>
        <source>Preferences</source>
        <translation>Preferenze</translation>
    </message>
</context>
<context>
    <name>CustomDialogObject</name>
    <message>
        <source>Delete selected supports?</source>
        <translation>Eliminare i supporti selezionati?</translation>
    </message>
</context>
<context>
    <name>DeleteSupportDlg</name>
    <message>
        <source>Delete Support?Support can&apos;t be restored</source>
        <translation>Eliminare i supporti? Non potranno essere ripristinati.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>DeviceCard</name>
    <message>
        <source>Stop the print? It cannot be continued.</source>
        <translation>Interrompere la stampa? Non potrà essere ripresa.</translation>
    </message>
    <message>
        <source>Sending</source>
        <translation>Invio in corso</translation>
    </message>
    <message>
        <source>No file has been sent yet</source>
        <translation>Nessun file ancora inviato</translation>
    </message>
    <message>
        <source>Layer %1 of %2, %3 left</source>
        <translation>Strato %1 di %2, mancano %3</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Riprendi</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Interrompi</translation>
    </message>
</context>
<context>
    <name>DeviceRow</name>
    <message>
        <source>Refresh</source>
        <translation>Aggiorna</translation>
    </message>
</context>
<context>
    <name>DeviceTable</name>
    <message>
        <source>IP address</source>
        <translation>Indirizzo IP</translation>
    </message>
    <message>
        <source>Printer Name</source>
        <translation>Nome stampante</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aggiorna</translation>
    </message>
</context>
<context>
    <name>DialogContext</name>
    <message>
        <source>Rename</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Layer Thickness</source>
        <translation>Spessore strato</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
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
        <translation>Download</translation>
    </message>
</context>
<context>
    <name>EditMenu</name>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Deseleziona tutto</translation>
    </message>
</context>
<context>
    <name>EmptySceneHint</name>
    <message>
        <source>Start with a model</source>
        <translation>Inizia con un modello</translation>
    </message>
    <message>
        <source>Drop STL files here, or open them.</source>
        <translation>Trascina qui i file STL oppure aprili.</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Apri file</translation>
    </message>
</context>
<context>
    <name>FileList</name>
    <message>
        <source>Nothing here yet</source>
        <translation>Ancora niente qui</translation>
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
        <translation>Apri progetto</translation>
    </message>
    <message>
        <source>Open Recent Files</source>
        <translation>File recenti</translation>
    </message>
    <message>
        <source>Open Recent Projects</source>
        <translation>Progetti recenti</translation>
    </message>
    <message>
        <source>Save STL</source>
        <translation>Salva STL</translation>
    </message>
    <message>
        <source>Merge Export</source>
        <translation>Esporta in un unico file</translation>
    </message>
    <message>
        <source>Respective Exports</source>
        <translation>Esporta separatamente</translation>
    </message>
    <message>
        <source>Save Project As</source>
        <translation>Salva progetto con nome</translation>
    </message>
    <message>
        <source>Standard Model</source>
        <translation>Forme di base</translation>
    </message>
</context>
<context>
    <name>FlowButtons</name>
    <message>
        <source>Parameters have been changed. Do you want to save?</source>
        <translation>I parametri sono stati modificati. Vuoi salvarli?</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Send to Printer</source>
        <translation>Invia alla stampante</translation>
    </message>
    <message>
        <source>Export to local</source>
        <translation>Esporta in locale</translation>
    </message>
    <message>
        <source>One piece print</source>
        <translation>Stampa in un clic</translation>
    </message>
</context>
<context>
    <name>FolderView</name>
    <message>
        <source>No file manager could be started. The folder is:</source>
        <translation>Non è stato possibile avviare un gestore di file. La cartella è:</translation>
    </message>
</context>
<context>
    <name>HelpMenu</name>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferenze</translation>
    </message>
    <message>
        <source>Check Update</source>
        <translation>Cerca aggiornamenti</translation>
    </message>
    <message>
        <source>View Log</source>
        <translation>Mostra registro</translation>
    </message>
    <message>
        <source>Online Feedback</source>
        <translation>Feedback online</translation>
    </message>
    <message>
        <source>User Manual</source>
        <translation>Manuale utente</translation>
    </message>
    <message>
        <source>About Us</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
</context>
<context>
    <name>HoneycombPanel</name>
    <message>
        <source>Honeycomb</source>
        <translation>Nido d&apos;ape</translation>
    </message>
    <message>
        <source>Wall thickness</source>
        <translation>Spessore parete</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>Precisione</translation>
    </message>
    <message>
        <source>Higher is finer, and slower.</source>
        <translation>Più alto è più fine, ma più lento.</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Colonne</translation>
    </message>
    <message>
        <source>Hexagonal</source>
        <translation>Esagonali</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Quadrate</translation>
    </message>
    <message>
        <source>Column size</source>
        <translation>Dimensione colonne</translation>
    </message>
    <message>
        <source>Column gap</source>
        <translation>Distanza tra colonne</translation>
    </message>
    <message>
        <source>Columns up to the top</source>
        <translation>Colonne fino in cima</translation>
    </message>
    <message>
        <source>Column height</source>
        <translation>Altezza colonne</translation>
    </message>
    <message>
        <source>Side holes</source>
        <translation>Fori laterali</translation>
    </message>
    <message>
        <source>Hole spacing</source>
        <translation>Distanza tra i fori</translation>
    </message>
    <message>
        <source>Each hole is %1 mm across.</source>
        <translation>Ogni foro ha un diametro di %1 mm.</translation>
    </message>
    <message>
        <source>Open bottom</source>
        <translation>Fondo aperto</translation>
    </message>
    <message>
        <source>Hollow</source>
        <translation>Svuota</translation>
    </message>
</context>
<context>
    <name>ImportImageDlg</name>
    <message>
        <source>Import Image</source>
        <translation>Importa immagine</translation>
    </message>
    <message>
        <source>Base Height</source>
        <translation>Altezza base</translation>
    </message>
    <message>
        <source>Maximum Height</source>
        <translation>Altezza massima</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Larghezza</translation>
    </message>
    <message>
        <source>Relief</source>
        <translation>Rilievo</translation>
    </message>
    <message>
        <source>Lighter is higher</source>
        <translation>Più chiaro, più alto</translation>
    </message>
    <message>
        <source>Darker is higher</source>
        <translation>Più scuro, più alto</translation>
    </message>
    <message>
        <source>Smoothing</source>
        <translation>Levigatura</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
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
        <translation>Stampante: </translation>
    </message>
    <message>
        <source>Total Floors: </source>
        <translation>Strati: </translation>
    </message>
    <message>
        <source>Model: </source>
        <translation>Modello: </translation>
    </message>
    <message>
        <source>Size: </source>
        <translation>Dimensioni: </translation>
    </message>
    <message>
        <source>Project: </source>
        <translation>Progetto: </translation>
    </message>
</context>
<context>
    <name>JobStatusBar</name>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>LayoutPanel</name>
    <message>
        <source>Auto Layout</source>
        <translation>Disponi</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>Spaziatura</translation>
    </message>
    <message>
        <source>Margin</source>
        <translation>Margine</translation>
    </message>
    <message>
        <source>Turn models to make room</source>
        <translation>Ruota i modelli per fare spazio</translation>
    </message>
    <message>
        <source>Arrange all</source>
        <translation>Disponi tutto</translation>
    </message>
</context>
<context>
    <name>LcdUsageScale</name>
    <message>
        <source>LCD Usage time statistics</source>
        <translation>Tempo di utilizzo dello schermo LCD</translation>
    </message>
</context>
<context>
    <name>LeftToolBar</name>
    <message>
        <source>Library</source>
        <translation>Libreria</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Sposta</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Ruota</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Scala</translation>
    </message>
    <message>
        <source>Clone</source>
        <translation>Clona</translation>
    </message>
    <message>
        <source>Auto Layout</source>
        <translation>Disponi</translation>
    </message>
</context>
<context>
    <name>LetteringPanel</name>
    <message>
        <source>Lettering</source>
        <translation>Scritta</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensioni</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>Lettere</translation>
    </message>
    <message>
        <source>Raised</source>
        <translation>In rilievo</translation>
    </message>
    <message>
        <source>Sunk</source>
        <translation>Incise</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altezza</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>Profondità</translation>
    </message>
    <message>
        <source>Click on a model to place the text.</source>
        <translation>Fai clic su un modello per posizionare il testo.</translation>
    </message>
</context>
<context>
    <name>MainMenuBar</name>
    <message>
        <source>More</source>
        <translation>Altro</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Open Local Folder</source>
        <translation>Apri cartella</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>salvato</translation>
    </message>
    <message>
        <source>The openGL version is too low,which will affect the performance of some software.Please update the graphics card driver.</source>
        <translation>La versione di OpenGL è troppo vecchia e alcune funzioni ne risentiranno. Aggiorna il driver della scheda grafica.</translation>
    </message>
    <message>
        <source>The model exceeds the printing platform</source>
        <translation>Il modello sporge dalla piattaforma di stampa</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuare</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>The project has unsaved changes. Do you want to save it?</source>
        <translation>Il progetto contiene modifiche non salvate. Vuoi salvarlo?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Don&apos;t Save</source>
        <translation>Non salvare</translation>
    </message>
    <message>
        <source>This is the latest version.</source>
        <translation>Questa è la versione più recente.</translation>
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
        <translation>Salvataggio riuscito</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>MessageSkipBtnDlg</name>
    <message>
        <source>Skip</source>
        <translation>Salta</translation>
    </message>
</context>
<context>
    <name>ModelHistoryDlg</name>
    <message>
        <source>Recent Models</source>
        <translation>Modelli recenti</translation>
    </message>
    <message>
        <source>Models</source>
        <translation>Modelli</translation>
    </message>
    <message>
        <source>Projects</source>
        <translation>Progetti</translation>
    </message>
    <message>
        <source>Find more models</source>
        <translation>Trova altri modelli</translation>
    </message>
</context>
<context>
    <name>ModelLibraryPopup</name>
    <message>
        <source>Library</source>
        <translation>Libreria</translation>
    </message>
</context>
<context>
    <name>ModelList</name>
    <message>
        <source>Transparent</source>
        <translation>Trasparente</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Nascondi</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostra</translation>
    </message>
    <message>
        <source>No models yet</source>
        <translation>Ancora nessun modello</translation>
    </message>
</context>
<context>
    <name>MousePage</name>
    <message>
        <source>Box Selection Model</source>
        <translation>Selezione a riquadro</translation>
    </message>
    <message>
        <source>Hold Left button</source>
        <translation>Tieni premuto il tasto sinistro</translation>
    </message>
    <message>
        <source>Move Platform</source>
        <translation>Sposta la piattaforma</translation>
    </message>
    <message>
        <source>Hold Middle button</source>
        <translation>Tieni premuto il tasto centrale</translation>
    </message>
    <message>
        <source>Zoom in and out</source>
        <translation>Ingrandisci e riduci</translation>
    </message>
    <message>
        <source>Scroll Middle button</source>
        <translation>Ruota la rotellina</translation>
    </message>
    <message>
        <source>Rotate Platform</source>
        <translation>Ruota la piattaforma</translation>
    </message>
    <message>
        <source>Hold Right button</source>
        <translation>Tieni premuto il tasto destro</translation>
    </message>
</context>
<context>
    <name>MovePanel</name>
    <message>
        <source>Move</source>
        <translation>Sposta</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centra</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Appoggia</translation>
    </message>
</context>
<context>
    <name>NewProjectMessageDlg</name>
    <message>
        <source>A new project is about to be opened. Do you want to save the existing project before opening it?</source>
        <translation>Sta per essere aperto un nuovo progetto. Vuoi prima salvare il progetto attuale?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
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
        <translation>Ricerca di stampanti in rete...</translation>
    </message>
    <message>
        <source>Printers of other models are hidden.</source>
        <translation>Le stampanti di altri modelli sono nascoste.</translation>
    </message>
</context>
<context>
    <name>OnePicePrint</name>
    <message>
        <source>One Pice Print</source>
        <translation>Stampa in un clic</translation>
    </message>
    <message>
        <source>The slice file was not saved.</source>
        <translation>Il file di slicing non è stato salvato.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Avvia</translation>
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
        <translation>Scegli una cartella</translation>
    </message>
</context>
<context>
    <name>PedestalDialog</name>
    <message>
        <source>Base Configure</source>
        <translation>Configura base</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altezza</translation>
    </message>
    <message>
        <source>Hole Location</source>
        <translation>Apertura</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatica</translation>
    </message>
    <message>
        <source>Open Up</source>
        <translation>Aperta in alto</translation>
    </message>
    <message>
        <source>Open Down</source>
        <translation>Aperta in basso</translation>
    </message>
    <message>
        <source>Executed</source>
        <translation>Applica</translation>
    </message>
</context>
<context>
    <name>PreferenceDlg</name>
    <message>
        <source>Shortcut</source>
        <translation>Scorciatoie</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Mouse</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Print Param</source>
        <translation>Parametri di stampa</translation>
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
        <translation>I profili sono aggiornati</translation>
    </message>
    <message>
        <source>Profile updates success</source>
        <translation>Profili aggiornati</translation>
    </message>
    <message>
        <source>There are parameters available for update. Do you want to update them?</source>
        <translation>Sono disponibili parametri aggiornati. Vuoi aggiornarli?</translation>
    </message>
    <message>
        <source>Printer Model</source>
        <translation>Modello di stampante</translation>
    </message>
    <message>
        <source>Get Update</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Please log in to orvane cloud</source>
        <translation>Accedi a Orvane Cloud</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Export All</source>
        <translation>Esporta tutto</translation>
    </message>
</context>
<context>
    <name>PrinterCard</name>
    <message>
        <source>Added</source>
        <translation>Aggiunta</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Risoluzione</translation>
    </message>
    <message>
        <source>screen size: </source>
        <translation>Dimensioni schermo: </translation>
    </message>
</context>
<context>
    <name>PrinterController</name>
    <message>
        <source>The printer &quot;%1&quot; is not known.</source>
        <translation>La stampante «%1» è sconosciuta.</translation>
    </message>
</context>
<context>
    <name>PrinterList</name>
    <message>
        <source>Devices on the network</source>
        <translation>Dispositivi in rete</translation>
    </message>
    <message>
        <source>No device found</source>
        <translation>Nessun dispositivo trovato</translation>
    </message>
</context>
<context>
    <name>PrinterPanel</name>
    <message>
        <source>Import</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Resin config exported faild</source>
        <translation>Esportazione del profilo resina non riuscita</translation>
    </message>
    <message>
        <source>Resin config exported successfully</source>
        <translation>Profilo resina esportato</translation>
    </message>
    <message>
        <source>All resin configs exported successfully</source>
        <translation>Tutti i profili resina esportati</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Stampante</translation>
    </message>
    <message>
        <source>Remove Printer</source>
        <translation>Rimuovi stampante</translation>
    </message>
    <message>
        <source>Add Printer</source>
        <translation>Aggiungi stampante</translation>
    </message>
    <message>
        <source>Model List</source>
        <translation>Elenco modelli</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Create Model</source>
        <translation>Crea modello</translation>
    </message>
    <message>
        <source>Delete Model</source>
        <translation>Elimina modello</translation>
    </message>
    <message>
        <source>Choose All</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>Parameter Config</source>
        <translation>Profilo resina</translation>
    </message>
    <message>
        <source>No parameter configuration is selected</source>
        <translation>Nessun profilo resina selezionato</translation>
    </message>
    <message>
        <source>Resin Name</source>
        <translation>Resina</translation>
    </message>
    <message>
        <source>Layer Thickness</source>
        <translation>Spessore strato</translation>
    </message>
    <message>
        <source>Support Name</source>
        <translation>Profilo supporti</translation>
    </message>
</context>
<context>
    <name>Project</name>
    <message>
        <source>The file cannot be read.</source>
        <translation>Impossibile leggere il file.</translation>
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
        <translation>Maiusc</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Canc</translation>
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
        <translation>Cancella cronologia</translation>
    </message>
</context>
<context>
    <name>RepairDlg</name>
    <message>
        <source>Model Repair</source>
        <translation>Ripara modello</translation>
    </message>
    <message>
        <source>Faces</source>
        <translation>Facce</translation>
    </message>
    <message>
        <source>Vertices</source>
        <translation>Vertici</translation>
    </message>
    <message>
        <source>Shells</source>
        <translation>Gusci</translation>
    </message>
    <message>
        <source>Reversed faces</source>
        <translation>Facce invertite</translation>
    </message>
    <message>
        <source>Bad edges</source>
        <translation>Spigoli difettosi</translation>
    </message>
    <message>
        <source>Holes</source>
        <translation>Fori</translation>
    </message>
    <message>
        <source>Intersecting faces</source>
        <translation>Facce che si intersecano</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>Ripara</translation>
    </message>
</context>
<context>
    <name>RepairMenu</name>
    <message>
        <source>Repair</source>
        <translation>Ripara</translation>
    </message>
    <message>
        <source>Add Base</source>
        <translation>Aggiungi base</translation>
    </message>
    <message>
        <source>Model Repair</source>
        <translation>Ripara modello</translation>
    </message>
</context>
<context>
    <name>ResinParameters</name>
    <message>
        <source>Global settings</source>
        <translation>Impostazioni generali</translation>
    </message>
    <message>
        <source>Exposure Time</source>
        <translation>Tempo di esposizione</translation>
    </message>
    <message>
        <source>Rising Height</source>
        <translation>Altezza di sollevamento</translation>
    </message>
    <message>
        <source>Motor Speed</source>
        <translation>Velocità di sollevamento</translation>
    </message>
    <message>
        <source>Light-off Delay</source>
        <translation>Attesa a luce spenta</translation>
    </message>
    <message>
        <source>Bottom part</source>
        <translation>Strati di base</translation>
    </message>
    <message>
        <source>Initial Exposure</source>
        <translation>Esposizione strati di base</translation>
    </message>
    <message>
        <source>Bottom Layer Count</source>
        <translation>Numero di strati di base</translation>
    </message>
    <message>
        <source>Cushion layer</source>
        <translation>Strati di transizione</translation>
    </message>
    <message>
        <source>Cushion layer height</source>
        <translation>Altezza strati di transizione</translation>
    </message>
    <message>
        <source>Cushion layer Motor Speed</source>
        <translation>Velocità di sollevamento di transizione</translation>
    </message>
    <message>
        <source>Cushion layer Turn off Delay</source>
        <translation>Attesa a luce spenta di transizione</translation>
    </message>
    <message>
        <source>Advance settings</source>
        <translation>Impostazioni avanzate</translation>
    </message>
    <message>
        <source>X-axis Shrinkage Compensation</source>
        <translation>Compensazione del ritiro in X</translation>
    </message>
    <message>
        <source>Y-axis Shrinkage Compensation</source>
        <translation>Compensazione del ritiro in Y</translation>
    </message>
    <message>
        <source>Z-axis Shrinkage Compensation</source>
        <translation>Compensazione del ritiro in Z</translation>
    </message>
    <message>
        <source>XY-axis Contour Compensation</source>
        <translation>Compensazione del contorno in XY</translation>
    </message>
    <message>
        <source>Enable Z-axis Penetration Compensation</source>
        <translation>Attiva compensazione della sovrapolimerizzazione in Z</translation>
    </message>
    <message>
        <source>Z-axis Penetration Compensation</source>
        <translation>Compensazione della sovrapolimerizzazione in Z</translation>
    </message>
    <message>
        <source>Enable Anti-aliasing</source>
        <translation>Attiva anti-aliasing</translation>
    </message>
    <message>
        <source>Gray Value Range</source>
        <translation>Intervallo di grigi</translation>
    </message>
    <message>
        <source>Image Blur</source>
        <translation>Sfocatura immagine</translation>
    </message>
    <message>
        <source>Image Blurred Pixels</source>
        <translation>Pixel di sfocatura</translation>
    </message>
    <message>
        <source>GPU Acceleration</source>
        <translation>Accelerazione GPU</translation>
    </message>
</context>
<context>
    <name>RotatePanel</name>
    <message>
        <source>Rotate</source>
        <translation>Ruota</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Ripristina</translation>
    </message>
</context>
<context>
    <name>SavePage</name>
    <message>
        <source>The default save path when exporting the model file</source>
        <translation>Cartella predefinita per i modelli esportati</translation>
    </message>
    <message>
        <source>The default save path when exporting the slice file</source>
        <translation>Cartella predefinita per i file di slicing esportati</translation>
    </message>
    <message>
        <source>Export the project file to the slice folder while exporting the slices.</source>
        <translation>Esporta anche il file di progetto nella cartella dei file di slicing.</translation>
    </message>
</context>
<context>
    <name>ScalePanel</name>
    <message>
        <source>Scale</source>
        <translation>Scala</translation>
    </message>
    <message>
        <source>Keep proportions</source>
        <translation>Mantieni proporzioni</translation>
    </message>
    <message>
        <source>Fit to platform</source>
        <translation>Adatta alla piattaforma</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Ripristina</translation>
    </message>
</context>
<context>
    <name>SceneMenu</name>
    <message>
        <source>Choose all</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>Delete all</source>
        <translation>Elimina tutto</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Apri file</translation>
    </message>
    <message>
        <source>Recent Models</source>
        <translation>Modelli recenti</translation>
    </message>
    <message>
        <source>View ISO</source>
        <translation>Vista isometrica</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Mostra tutto</translation>
    </message>
</context>
<context>
    <name>SelectParameterDlg</name>
    <message>
        <source>Param select</source>
        <translation>Scelta parametri</translation>
    </message>
    <message>
        <source>Param name</source>
        <translation>Nome profilo</translation>
    </message>
    <message>
        <source>Deletes</source>
        <translation>Elimina profilo</translation>
    </message>
    <message>
        <source>Layer Thickness</source>
        <translation>Spessore strato</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Salva con nome</translation>
    </message>
    <message>
        <source>More Param</source>
        <translation>Altri parametri</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
</context>
<context>
    <name>SelectionMenu</name>
    <message>
        <source>Rotate</source>
        <translation>Ruota</translation>
    </message>
    <message>
        <source>Lay Flat</source>
        <translation>Appoggia in piano</translation>
    </message>
    <message>
        <source>Auto Layout</source>
        <translation>Disponi</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Nascondi</translation>
    </message>
    <message>
        <source>Hide unselected</source>
        <translation>Nascondi gli altri</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Mostra tutto</translation>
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
        <translation>Nuovo progetto</translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation>Apri progetto</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>Salva progetto</translation>
    </message>
    <message>
        <source>Ctrl + Shlft + S</source>
        <translation>Ctrl + Maiusc + S</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Apri file</translation>
    </message>
    <message>
        <source>Save Model</source>
        <translation>Salva modello</translation>
    </message>
    <message>
        <source>Recent Models</source>
        <translation>Modelli recenti</translation>
    </message>
    <message>
        <source>Model Library</source>
        <translation>Libreria modelli</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>Strumenti</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Sposta</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Ruota</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Scala</translation>
    </message>
    <message>
        <source>Clone</source>
        <translation>Clona</translation>
    </message>
    <message>
        <source>Auto Layout</source>
        <translation>Disponi</translation>
    </message>
    <message>
        <source>Lay Flat</source>
        <translation>Appoggia in piano</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Specchia</translation>
    </message>
    <message>
        <source>Easy-to-use</source>
        <translation>Pratici</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centra</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Appoggia sulla piattaforma</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>Move selected models X positive</source>
        <translation>Sposta la selezione verso +X</translation>
    </message>
    <message>
        <source>Move selected models X negative</source>
        <translation>Sposta la selezione verso −X</translation>
    </message>
    <message>
        <source>Move selected models Y positive</source>
        <translation>Sposta la selezione verso +Y</translation>
    </message>
    <message>
        <source>Move selected models Y negative</source>
        <translation>Sposta la selezione verso −Y</translation>
    </message>
    <message>
        <source>Rotate model CW on Z-axis.</source>
        <translation>Ruota il modello in senso orario attorno a Z</translation>
    </message>
    <message>
        <source>Rotate model CCW on Z-axis.</source>
        <translation>Ruota il modello in senso antiorario attorno a Z</translation>
    </message>
    <message>
        <source>Rotate model CW on X-axis.</source>
        <translation>Ruota il modello in senso orario attorno a X</translation>
    </message>
    <message>
        <source>Rotate model CCW on X-axis.</source>
        <translation>Ruota il modello in senso antiorario attorno a X</translation>
    </message>
    <message>
        <source>Rotate model CW on Y-axis.</source>
        <translation>Ruota il modello in senso orario attorno a Y</translation>
    </message>
    <message>
        <source>Rotate model CCW on Y-axis.</source>
        <translation>Ruota il modello in senso antiorario attorno a Y</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Views</source>
        <translation>Viste</translation>
    </message>
    <message>
        <source>View ISO</source>
        <translation>Vista isometrica</translation>
    </message>
    <message>
        <source>View Top</source>
        <translation>Vista dall&apos;alto</translation>
    </message>
    <message>
        <source>View Bottom</source>
        <translation>Vista dal basso</translation>
    </message>
    <message>
        <source>View Left</source>
        <translation>Vista da sinistra</translation>
    </message>
    <message>
        <source>View Right</source>
        <translation>Vista da destra</translation>
    </message>
    <message>
        <source>View Front</source>
        <translation>Vista frontale</translation>
    </message>
    <message>
        <source>View Back</source>
        <translation>Vista posteriore</translation>
    </message>
    <message>
        <source>2D section Upward</source>
        <translation>Sezione 2D verso l&apos;alto</translation>
    </message>
    <message>
        <source>2D section Downward</source>
        <translation>Sezione 2D verso il basso</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Ingrandisci</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Riduci</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ripeti</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Select All Models</source>
        <translation>Seleziona tutti i modelli</translation>
    </message>
    <message>
        <source>Select/Deselect Model</source>
        <translation>Seleziona o deseleziona modello</translation>
    </message>
    <message>
        <source>Ctrl + 左键</source>
        <translation>Ctrl + clic sinistro</translation>
    </message>
</context>
<context>
    <name>SliceFlow</name>
    <message>
        <source>There is nothing to print on the platform.</source>
        <translation>Non c&apos;è niente da stampare sulla piattaforma.</translation>
    </message>
    <message>
        <source>Slicing could not be started.</source>
        <translation>Impossibile avviare lo slicing.</translation>
    </message>
</context>
<context>
    <name>SliceTransDlg</name>
    <message>
        <source>Printer Management</source>
        <translation>Gestione stampanti</translation>
    </message>
    <message>
        <source>Slice file name</source>
        <translation>Nome del file di slicing</translation>
    </message>
    <message>
        <source>   Ip Address</source>
        <translation>   Indirizzo IP</translation>
    </message>
    <message>
        <source>Only the device of the current model is displayed</source>
        <translation>Sono mostrate solo le stampanti del modello attuale</translation>
    </message>
    <message>
        <source>Slice files saved as</source>
        <translation>Salva anche il file come</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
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
        <translation>Scelta parametri</translation>
    </message>
    <message>
        <source>Auto Layout....</source>
        <translation>Disposizione automatica...</translation>
    </message>
    <message>
        <source>Slice....</source>
        <translation>Slicing in corso...</translation>
    </message>
    <message>
        <source>Select Param....</source>
        <translation>Scelta parametri...</translation>
    </message>
    <message>
        <source>Add Support....</source>
        <translation>Aggiunta supporti...</translation>
    </message>
    <message>
        <source>Exporter....</source>
        <translation>Esportazione...</translation>
    </message>
    <message>
        <source>Exporter Complete!</source>
        <translation>Esportazione completata!</translation>
    </message>
</context>
<context>
    <name>StandardModels</name>
    <message>
        <source>Cube</source>
        <translation>Cubo</translation>
    </message>
    <message>
        <source>Sphere</source>
        <translation>Sfera</translation>
    </message>
    <message>
        <source>Cylinder</source>
        <translation>Cilindro</translation>
    </message>
    <message>
        <source>Cone</source>
        <translation>Cono</translation>
    </message>
    <message>
        <source>Tube</source>
        <translation>Tubo</translation>
    </message>
    <message>
        <source>Torus</source>
        <translation>Toro</translation>
    </message>
</context>
<context>
    <name>StateLabel</name>
    <message>
        <source>Free</source>
        <translation>Disponibile</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>In pausa</translation>
    </message>
    <message>
        <source>Transmission Stopped</source>
        <translation>Trasferimento interrotto</translation>
    </message>
    <message>
        <source>Sending</source>
        <translation>Invio in corso</translation>
    </message>
    <message>
        <source>Send Complete</source>
        <translation>Invio completato</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>In stampa</translation>
    </message>
    <message>
        <source>Pausing...</source>
        <translation>Messa in pausa...</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Interrotta</translation>
    </message>
    <message>
        <source>Stopping...</source>
        <translation>Interruzione...</translation>
    </message>
    <message>
        <source>Print Completed</source>
        <translation>Stampa completata</translation>
    </message>
    <message>
        <source>Password error</source>
        <translation>Password errata</translation>
    </message>
    <message>
        <source>Device is busy</source>
        <translation>Dispositivo occupato</translation>
    </message>
    <message>
        <source>Transmission is busy, please try again later!</source>
        <translation>È già in corso un trasferimento, riprova più tardi.</translation>
    </message>
    <message>
        <source>Verificating</source>
        <translation>Verifica in corso</translation>
    </message>
    <message>
        <source>Verification Failed</source>
        <translation>Verifica non riuscita</translation>
    </message>
    <message>
        <source>Print Failed</source>
        <translation>Stampa non riuscita</translation>
    </message>
    <message>
        <source>Starting...</source>
        <translation>Avvio...</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Disconnessa</translation>
    </message>
    <message>
        <source>Unknown Error</source>
        <translation>Errore sconosciuto</translation>
    </message>
    <message>
        <source>Password required</source>
        <translation>Password richiesta</translation>
    </message>
</context>
<context>
    <name>StatusMessage</name>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>StlFile</name>
    <message>
        <source>The file cannot be read.</source>
        <translation>Impossibile leggere il file.</translation>
    </message>
    <message>
        <source>The file is damaged or is not an STL file.</source>
        <translation>Il file è danneggiato o non è un file STL.</translation>
    </message>
    <message>
        <source>The file holds no triangles.</source>
        <translation>Il file non contiene triangoli.</translation>
    </message>
</context>
<context>
    <name>SupportPanel</name>
    <message>
        <source>This operation will delete the support.Do you want to continue?</source>
        <translation>Questa operazione eliminerà i supporti. Vuoi continuare?</translation>
    </message>
    <message>
        <source>Support config exported successfully</source>
        <translation>Profilo supporti esportato</translation>
    </message>
    <message>
        <source>All support configs exported successfully</source>
        <translation>Tutti i profili supporti esportati</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Supporti</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avanzate</translation>
    </message>
    <message>
        <source>Support Config</source>
        <translation>Profilo supporti</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Delete current support configuration?</source>
        <translation>Eliminare il profilo supporti attuale?</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>ExportAll</source>
        <translation>Esporta tutto</translation>
    </message>
    <message>
        <source>Height from Platform</source>
        <translation>Altezza dalla piattaforma</translation>
    </message>
    <message>
        <source>Touch Tip Distance</source>
        <translation>Distanza della punta</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Angolo</translation>
    </message>
    <message>
        <source>Add Base</source>
        <translation>Aggiungi base</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Basso</translation>
    </message>
    <message>
        <source>Base</source>
        <translation>Base</translation>
    </message>
    <message>
        <source>Top Shape</source>
        <translation>Forma della punta</translation>
    </message>
    <message>
        <source>Cone</source>
        <translation>Cono</translation>
    </message>
    <message>
        <source>Upper Diameter</source>
        <translation>Diametro superiore</translation>
    </message>
    <message>
        <source>Lower Diameter</source>
        <translation>Diametro inferiore</translation>
    </message>
    <message>
        <source>Top Length</source>
        <translation>Lunghezza della punta</translation>
    </message>
    <message>
        <source>Contact Shape</source>
        <translation>Forma del contatto</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuna</translation>
    </message>
    <message>
        <source>Sphere</source>
        <translation>Sfera</translation>
    </message>
    <message>
        <source>Contact Diameter</source>
        <translation>Diametro del contatto</translation>
    </message>
    <message>
        <source>Contact Depth</source>
        <translation>Profondità del contatto</translation>
    </message>
    <message>
        <source>Middle Shape</source>
        <translation>Forma del pilastro</translation>
    </message>
    <message>
        <source>Cylinder</source>
        <translation>Cilindro</translation>
    </message>
    <message>
        <source>Middle Diameter</source>
        <translation>Diametro del pilastro</translation>
    </message>
    <message>
        <source>Small Pillar Shape</source>
        <translation>Forma dei pilastrini</translation>
    </message>
    <message>
        <source>Prism</source>
        <translation>Prisma</translation>
    </message>
    <message>
        <source>Small Pillar Diameter</source>
        <translation>Diametro dei pilastrini</translation>
    </message>
    <message>
        <source>Bottom Shape</source>
        <translation>Forma del piede</translation>
    </message>
    <message>
        <source>Cube</source>
        <translation>Cubo</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Spessore</translation>
    </message>
    <message>
        <source>Base Shape</source>
        <translation>Forma della base</translation>
    </message>
    <message>
        <source>Skate</source>
        <translation>Pattino</translation>
    </message>
    <message>
        <source>Base Scale</source>
        <translation>Dimensione base</translation>
    </message>
    <message>
        <source>Auto Support</source>
        <translation>Supporti automatici</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tutti</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Elimina tutto</translation>
    </message>
    <message>
        <source>Manual Support</source>
        <translation>Supporti manuali</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Fatto</translation>
    </message>
</context>
<context>
    <name>ToolHint</name>
    <message>
        <source>Mirror along</source>
        <translation>Specchia lungo</translation>
    </message>
    <message>
        <source>Select a model first.</source>
        <translation>Seleziona prima un modello.</translation>
    </message>
</context>
<context>
    <name>ToolPanel</name>
    <message>
        <source>Select a model first.</source>
        <translation>Seleziona prima un modello.</translation>
    </message>
</context>
<context>
    <name>TopToolBar</name>
    <message>
        <source>Hole</source>
        <translation>Foro</translation>
    </message>
    <message>
        <source>Hollow part</source>
        <translation>Svuota</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Dividi</translation>
    </message>
    <message>
        <source>Lettering</source>
        <translation>Scritta</translation>
    </message>
    <message>
        <source>Ranging</source>
        <translation>Misura</translation>
    </message>
    <message>
        <source>Lay Flat</source>
        <translation>Appoggia</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Specchia</translation>
    </message>
    <message>
        <source>Honeycomb</source>
        <translation>Nido d&apos;ape</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>Salva progetto</translation>
    </message>
    <message>
        <source>Recent Models</source>
        <translation>Modelli recenti</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source> (Ctrl+Z))</source>
        <translation> (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ripeti</translation>
    </message>
    <message>
        <source>Print Control</source>
        <translation>Controllo stampa</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Download</translation>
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
        <translation>Note di rilascio</translation>
    </message>
    <message>
        <source>Check for updates when the software starts.</source>
        <translation>Cerca aggiornamenti all&apos;avvio del programma.</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Salta</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Scarica</translation>
    </message>
</context>
<context>
    <name>UploadFinishedNoteDlg</name>
    <message>
        <source>Update completed</source>
        <translation>Aggiornamento completato</translation>
    </message>
    <message>
        <source>The version upgrade is completed, thank you for your continued support!</source>
        <translation>L&apos;aggiornamento è completato. Grazie per la tua fiducia!</translation>
    </message>
    <message>
        <source>Release Notes</source>
        <translation>Note di rilascio</translation>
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
        <translation>Impossibile scrivere «%1». La cartella potrebbe essere di sola lettura o il disco pieno.</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot;. %2</source>
        <translation>Impossibile aprire «%1». %2</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>Impossibile leggere il file.</translation>
    </message>
    <message>
        <source>The file is damaged or of another kind.</source>
        <translation>Il file è danneggiato o di un altro tipo.</translation>
    </message>
</context>
<context>
    <name>VestaBox</name>
    <message>
        <source>offical_introduction</source>
        <translation>Uno slicer per stampanti 3D a resina: posiziona i tuoi modelli, svuotali, aggiungi i supporti, esegui lo slicing e inviali alla stampante.</translation>
    </message>
    <message>
        <source>offical_legal_notice</source>
        <translation>Realizzato con Qt, usato secondo la GNU Lesser General Public License, versione 3.</translation>
    </message>
</context>
<context>
    <name>ViewButtons</name>
    <message>
        <source>View ISO</source>
        <translation>Vista isometrica</translation>
    </message>
    <message>
        <source>Perspective View</source>
        <translation>Prospettica</translation>
    </message>
    <message>
        <source>Orthogonal View</source>
        <translation>Ortogonale</translation>
    </message>
</context>
<context>
    <name>ViewCube</name>
    <message>
        <source>Top</source>
        <translation>Sopra</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Sotto</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Sinistra</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Destra</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Fronte</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retro</translation>
    </message>
</context>
<context>
    <name>ViewMenu</name>
    <message>
        <source>ShowModelFace</source>
        <translation>Facce</translation>
    </message>
    <message>
        <source>ShowModelLine</source>
        <translation>Fil di ferro</translation>
    </message>
    <message>
        <source>ShowModelFaceLine</source>
        <translation>Facce e spigoli</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Visualizza</translation>
    </message>
</context>
<context>
    <name>WorkFlowBar</name>
    <message>
        <source>Prepare</source>
        <translation>Prepara</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parametri</translation>
    </message>
    <message>
        <source>Supports</source>
        <translation>Supporti</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Disponi</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
</context>
<context>
    <name>hollowPanel</name>
    <message>
        <source>Hollow part</source>
        <translation>Svuota</translation>
    </message>
    <message>
        <source>Wall thickness</source>
        <translation>Spessore parete</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>Precisione</translation>
    </message>
    <message>
        <source>Higher is finer, and slower.</source>
        <translation>Più alto è più fine, ma più lento.</translation>
    </message>
    <message>
        <source>Infill</source>
        <translation>Riempimento</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessun riempimento</translation>
    </message>
    <message>
        <source>Cross pillars</source>
        <translation>Pilastri incrociati</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Densità</translation>
    </message>
    <message>
        <source>Open bottom</source>
        <translation>Fondo aperto</translation>
    </message>
    <message>
        <source>Hollow</source>
        <translation>Svuota</translation>
    </message>
    <message>
        <source>Fill solid</source>
        <translation>Riempi</translation>
    </message>
</context>
<context>
    <name>info</name>
    <message>
        <source>Hole</source>
        <translation>Foratura</translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation>Diametro</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>Profondità</translation>
    </message>
    <message>
        <source>Click on a model to drill a hole into it.</source>
        <translation>Fai clic su un modello per praticarvi un foro.</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::BaseCommand</name>
    <message>
        <source>Adding a base</source>
        <translation>Aggiunta di una base</translation>
    </message>
    <message>
        <source>The cavity of %1 is now closed and would trap resin: drill a drain hole with &quot;Hole&quot;.</source>
        <translation>La cavità di %1 ora è chiusa e tratterrebbe la resina: pratica un foro di drenaggio con «Foro».</translation>
    </message>
    <message>
        <source>Adding a base was cancelled; the models are as they were.</source>
        <translation>L&apos;aggiunta della base è stata annullata; i modelli sono invariati.</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::Commands</name>
    <message>
        <source>Save STL</source>
        <translation>Salva STL</translation>
    </message>
    <message>
        <source>Saving models</source>
        <translation>Salvataggio dei modelli</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::ConfigurationManager</name>
    <message>
        <source>The support settings could not be written to &quot;%1&quot;.</source>
        <translation>Impossibile scrivere le impostazioni dei supporti in «%1».</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::DLPSupportOp</name>
    <message>
        <source>Click the model to add a support. Press E to move supports.</source>
        <translation>Fai clic sul modello per aggiungere un supporto. Premi E per spostare i supporti.</translation>
    </message>
    <message>
        <source>Click a support to delete it, or drag a rectangle and press Delete.</source>
        <translation>Fai clic su un supporto per eliminarlo, oppure traccia un riquadro e premi Canc.</translation>
    </message>
    <message>
        <source>Drag a support by its tip to move it.</source>
        <translation>Trascina un supporto dalla punta per spostarlo.</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::DistanceTool</name>
    <message>
        <source>Click two points to measure the distance between them</source>
        <translation>Fai clic su due punti per misurarne la distanza</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::DrillTool</name>
    <message>
        <source>Drilling a hole</source>
        <translation>Foratura in corso</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::FlattenTool</name>
    <message>
        <source>Click the face that is to lie on the platform</source>
        <translation>Fai clic sulla faccia da appoggiare sulla piattaforma</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::HollowTool</name>
    <message>
        <source>The cavity of %1 is closed and would trap resin: drill a drain hole with &quot;Hole&quot;.</source>
        <translation>La cavità di %1 è chiusa e tratterrebbe la resina: pratica un foro di drenaggio con «Foro».</translation>
    </message>
    <message>
        <source>Hollowing was cancelled; the models are as they were.</source>
        <translation>Lo svuotamento è stato annullato; i modelli sono invariati.</translation>
    </message>
    <message>
        <source>Filling models</source>
        <translation>Riempimento dei modelli</translation>
    </message>
    <message>
        <source>Hollowing models</source>
        <translation>Svuotamento dei modelli</translation>
    </message>
    <message>
        <source>Hollowing left %1 edges of %2 open, where it could not close the surface: check the model before printing, or try another wall thickness.</source>
        <translation>Lo svuotamento ha lasciato aperti %1 spigoli di %2, dove non è riuscito a chiudere la superficie: controlla il modello prima di stampare, o prova un altro spessore parete.</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::HoneycombTool</name>
    <message>
        <source>Hollowing models into columns</source>
        <translation>Svuotamento dei modelli a colonne</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::InfoProvider</name>
    <message>
        <source>%1 models</source>
        <translation>%1 modelli</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::LayoutTool</name>
    <message>
        <source>Not all models fit on the platform. The rest were put behind it.</source>
        <translation>Non tutti i modelli entrano nella piattaforma. Gli altri sono stati messi dietro.</translation>
    </message>
    <message>
        <source>Arranging models</source>
        <translation>Disposizione dei modelli</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::LetterTool</name>
    <message>
        <source>Type a text first.</source>
        <translation>Digita prima un testo.</translation>
    </message>
    <message>
        <source>Writing letters</source>
        <translation>Scrittura del testo</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::ModelLoader</name>
    <message>
        <source>Loading models</source>
        <translation>Caricamento dei modelli</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::PrinterController</name>
    <message>
        <source>Resin profiles</source>
        <translation>Profili resina</translation>
    </message>
    <message>
        <source>Some stored printers or resin profiles are damaged. The file was kept as &quot;%1&quot;.</source>
        <translation>Alcune stampanti o profili resina salvati sono danneggiati. Il file è stato conservato come «%1».</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>The profile was imported for the printer &quot;%1&quot;.</source>
        <translation>Il profilo è stato importato per la stampante «%1».</translation>
    </message>
    <message>
        <source>There is no resin profile in &quot;%1&quot;.</source>
        <translation>«%1» non contiene alcun profilo resina.</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Salva con nome</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Input can not be empty</source>
        <translation>Il campo non può essere vuoto</translation>
    </message>
    <message>
        <source>This name already exists</source>
        <translation>Questo nome esiste già</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::Project</name>
    <message>
        <source>Projects</source>
        <translation>Progetti</translation>
    </message>
    <message>
        <source>Saving the project</source>
        <translation>Salvataggio del progetto</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>Salva progetto</translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation>Apri progetto</translation>
    </message>
    <message>
        <source>Opening the project</source>
        <translation>Apertura del progetto</translation>
    </message>
    <message>
        <source>The project&apos;s printer and resin were not taken over. %1</source>
        <translation>La stampante e la resina del progetto non sono state riprese. %1</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::RepairCommand</name>
    <message>
        <source>Checking models</source>
        <translation>Verifica dei modelli</translation>
    </message>
    <message>
        <source>Repairing models</source>
        <translation>Riparazione dei modelli</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::SliceFlow</name>
    <message>
        <source>No parameter configuration is selected</source>
        <translation>Nessun profilo resina selezionato</translation>
    </message>
    <message>
        <source>Preparing models</source>
        <translation>Preparazione dei modelli</translation>
    </message>
    <message>
        <source>Slicing</source>
        <translation>Slicing in corso</translation>
    </message>
    <message>
        <source>Export to local</source>
        <translation>Esporta in locale</translation>
    </message>
    <message>
        <source>Slice files</source>
        <translation>File di slicing</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be used as a file name.</source>
        <translation>«%1» non può essere usato come nome di file.</translation>
    </message>
    <message>
        <source>Saving a copy</source>
        <translation>Salvataggio di una copia</translation>
    </message>
    <message>
        <source>What exceeds the printing platform will be cut off: %1. Continue?</source>
        <translation>Ciò che sporge dalla piattaforma di stampa verrà tagliato: %1. Continuare?</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::SplitTool</name>
    <message>
        <source>Select one model to split.</source>
        <translation>Seleziona un solo modello da dividere.</translation>
    </message>
    <message>
        <source>Splitting a model</source>
        <translation>Divisione del modello</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::SupportConfigController</name>
    <message>
        <source>Import support configurations</source>
        <translation>Importa profili supporti</translation>
    </message>
    <message>
        <source>Export support configuration</source>
        <translation>Esporta profilo supporti</translation>
    </message>
    <message>
        <source>Export all support configurations</source>
        <translation>Esporta tutti i profili supporti</translation>
    </message>
    <message>
        <source>The folder cannot be read, so the support configurations in it are not offered.</source>
        <translation>Impossibile leggere la cartella, quindi i profili supporti che contiene non vengono proposti.</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::TcpPrinter</name>
    <message>
        <source>&quot;%1&quot; could not be sent to &quot;%2&quot;.</source>
        <translation>Impossibile inviare «%1» a «%2».</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::ToolTips</name>
    <message>
        <source>Drag a model, or type its position.</source>
        <translation>Trascina un modello o digitane la posizione.</translation>
    </message>
    <message>
        <source>Arrange all models on the platform.</source>
        <translation>Disponi tutti i modelli sulla piattaforma.</translation>
    </message>
    <message>
        <source>Drill a hole through which resin can drain.</source>
        <translation>Pratica un foro da cui la resina possa defluire.</translation>
    </message>
    <message>
        <source>Save resin by leaving only a wall.</source>
        <translation>Risparmia resina lasciando solo una parete.</translation>
    </message>
    <message>
        <source>Cut a model in two.</source>
        <translation>Taglia un modello in due.</translation>
    </message>
    <message>
        <source>Raise or sink a text on the surface.</source>
        <translation>Applica un testo in rilievo o inciso sulla superficie.</translation>
    </message>
    <message>
        <source>Measure the distance between two points.</source>
        <translation>Misura la distanza tra due punti.</translation>
    </message>
    <message>
        <source>Turn a face of your choice down onto the platform.</source>
        <translation>Appoggia sulla piattaforma la faccia che preferisci.</translation>
    </message>
    <message>
        <source>Fill a model with hollow columns.</source>
        <translation>Riempi un modello di colonne cave.</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::TransferModel</name>
    <message>
        <source>The chosen printer is no longer ready. Nothing was sent.</source>
        <translation>La stampante scelta non è più pronta. Non è stato inviato nulla.</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::WebSocketPrinter</name>
    <message>
        <source>The connection to &quot;%1&quot; was lost. Sending goes on when the printer is back.</source>
        <translation>La connessione con «%1» si è interrotta. L&apos;invio riprenderà quando la stampante tornerà disponibile.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be sent to &quot;%2&quot;.</source>
        <translation>Impossibile inviare «%1» a «%2».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; did not pass the check of &quot;%2&quot;.</source>
        <translation>«%1» non ha superato la verifica di «%2».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has refused the command.</source>
        <translation>«%1» ha rifiutato il comando.</translation>
    </message>
</context>
<context>
    <name>split</name>
    <message>
        <source>Split</source>
        <translation>Dividi</translation>
    </message>
    <message>
        <source>Across</source>
        <translation>Asse</translation>
    </message>
    <message>
        <source>At</source>
        <translation>Posizione</translation>
    </message>
</context>
<context>
    <name>supportbay::SupportWorkFlow</name>
    <message>
        <source>The support points of %1 could not be saved, so its supports will not be printed. They come back when you return to the support step.</source>
        <translation>Impossibile salvare i punti di supporto di %1, quindi i suoi supporti non verranno stampati. Torneranno quando rientrerai nel passaggio dei supporti.</translation>
    </message>
    <message>
        <source>The support points of %1 could not be saved.</source>
        <translation>Impossibile salvare i punti di supporto di %1.</translation>
    </message>
</context>
<context>
    <name>zvkernel::AccountService</name>
    <message>
        <source>This edition has no cloud service.</source>
        <translation>Questa edizione non dispone del servizio cloud.</translation>
    </message>
</context>
<context>
    <name>zvkernel::IoManager</name>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Models and projects</source>
        <translation>Modelli e progetti</translation>
    </message>
</context>
<context>
    <name>zvkernel::JobExecutor</name>
    <message>
        <source>There is not enough memory for this operation.</source>
        <translation>Memoria insufficiente per questa operazione.</translation>
    </message>
    <message>
        <source>The operation failed.</source>
        <translation>L&apos;operazione non è riuscita.</translation>
    </message>
</context>
</TS>
