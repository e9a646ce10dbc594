<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>AccountDlg</name>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Hasło</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Wyloguj</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Zaloguj</translation>
    </message>
</context>
<context>
    <name>Actions</name>
    <message>
        <source>New Project</source>
        <translation>Nowy projekt</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>Zapisz projekt</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Cofnij</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>Delete Model</source>
        <translation>Usuń model</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Zaznacz wszystko</translation>
    </message>
</context>
<context>
    <name>AdaptModelDlg</name>
    <message>
        <source>Tips</source>
        <translation>Uwaga</translation>
    </message>
    <message>
        <source>The model is too large or too small, Scale to the fit size?</source>
        <translation>Model jest za duży lub za mały. Przeskalować do właściwego rozmiaru?</translation>
    </message>
    <message>
        <source>Delete model</source>
        <translation>Usuń model</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignoruj</translation>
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
        <translation>Dodaj drukarkę</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Seria</translation>
    </message>
    <message>
        <source>Printer Name</source>
        <translation>Nazwa drukarki</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Szukaj</translation>
    </message>
    <message>
        <source>No printer of this series has that name.</source>
        <translation>Żadna drukarka tej serii nie ma takiej nazwy.</translation>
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
        <translation>Zaawansowane ustawienia podpór</translation>
    </message>
    <message>
        <source>Cross Width</source>
        <translation>Szerokość wzmocnień</translation>
    </message>
    <message>
        <source>Cross Start Height</source>
        <translation>Wysokość początku wzmocnień</translation>
    </message>
    <message>
        <source>Overhangs Only</source>
        <translation>Tylko nawisy</translation>
    </message>
    <message>
        <source>Guide Plate Support</source>
        <translation>Podpora z płytką prowadzącą</translation>
    </message>
</context>
<context>
    <name>AutoUpdateDownloadDlg</name>
    <message>
        <source>Updated</source>
        <translation>– zaktualizowano</translation>
    </message>
    <message>
        <source>共</source>
        <translation>z </translation>
    </message>
    <message>
        <source>The download is complete and you can start the installation!</source>
        <translation>Pobieranie zakończone, można rozpocząć instalację!</translation>
    </message>
    <message>
        <source>The download failed.</source>
        <translation>Pobieranie nie powiodło się.</translation>
    </message>
    <message>
        <source>During the update, the software will be closed. Please wait for a moment and the software will automatically restart. Hot update will not delete user configurations.</source>
        <translation>Podczas aktualizacji program zostanie zamknięty. Poczekaj chwilę – uruchomi się ponownie automatycznie. Aktualizacja nie usuwa ustawień użytkownika.</translation>
    </message>
    <message>
        <source>After the download is complete, the update is automatically performed</source>
        <translation>Po zakończeniu pobierania aktualizacja zostanie wykonana automatycznie</translation>
    </message>
    <message>
        <source>Install and restart</source>
        <translation>Zainstaluj i uruchom ponownie</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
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
        <translation>Uwaga</translation>
    </message>
</context>
<context>
    <name>CAboutUsDlg</name>
    <message>
        <source>About Us</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>aboutusdialog_webside</source>
        <translation>Strona WWW</translation>
    </message>
    <message>
        <source>aboutusdialog_email</source>
        <translation>E-mail</translation>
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
        <translation>Klonuj</translation>
    </message>
    <message>
        <source>Copies</source>
        <translation>Kopie</translation>
    </message>
</context>
<context>
    <name>CloudAndWifiDlg</name>
    <message>
        <source>Print Control</source>
        <translation>Sterowanie drukiem</translation>
    </message>
    <message>
        <source>Printer port</source>
        <translation>Port drukarki</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Odśwież</translation>
    </message>
</context>
<context>
    <name>CloudPage</name>
    <message>
        <source>The default path for downloading models in Orvane Cloud.</source>
        <translation>Domyślny folder pobierania modeli z Orvane Cloud.</translation>
    </message>
    <message>
        <source>Automatically log out when exiting the software</source>
        <translation>Wyloguj automatycznie przy zamykaniu programu</translation>
    </message>
</context>
<context>
    <name>CusPreferenceObject</name>
    <message>
        <source>Preferences</source>
        <translation>Preferencje</translation>
    </message>
</context>
<context>
    <name>CustomDialogObject</name>
    <message>
        <source>Delete selected supports?</source>
        <translation>Usunąć zaznaczone podpory?</translation>
    </message>
</context>
<context>
    <name>DeleteSupportDlg</name>
    <message>
        <source>Delete Support?Support can&apos;t be restored</source>
        <translation>Usunąć podpory? Nie będzie można ich przywrócić.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>DeviceCard</name>
    <message>
        <source>Stop the print? It cannot be continued.</source>
        <translation>Zatrzymać wydruk? Nie będzie można go wznowić.</translation>
    </message>
    <message>
        <source>Sending</source>
        <translation>Wysyłanie</translation>
    </message>
    <message>
        <source>No file has been sent yet</source>
        <translation>Nie wysłano jeszcze żadnego pliku</translation>
    </message>
    <message>
        <source>Layer %1 of %2, %3 left</source>
        <translation>Warstwa %1 z %2, zostało %3</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Wznów</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauza</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
    </message>
</context>
<context>
    <name>DeviceRow</name>
    <message>
        <source>Refresh</source>
        <translation>Odśwież</translation>
    </message>
</context>
<context>
    <name>DeviceTable</name>
    <message>
        <source>IP address</source>
        <translation>Adres IP</translation>
    </message>
    <message>
        <source>Printer Name</source>
        <translation>Nazwa drukarki</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>password</source>
        <translation>Hasło</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Odśwież</translation>
    </message>
</context>
<context>
    <name>DialogContext</name>
    <message>
        <source>Rename</source>
        <translation>Zmień nazwę</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Layer Thickness</source>
        <translation>Grubość warstwy</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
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
        <translation>Pobrane</translation>
    </message>
</context>
<context>
    <name>EditMenu</name>
    <message>
        <source>Edit</source>
        <translation>Edycja</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Odznacz wszystko</translation>
    </message>
</context>
<context>
    <name>EmptySceneHint</name>
    <message>
        <source>Start with a model</source>
        <translation>Zacznij od modelu</translation>
    </message>
    <message>
        <source>Drop STL files here, or open them.</source>
        <translation>Upuść tu pliki STL albo je otwórz.</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Otwórz plik</translation>
    </message>
</context>
<context>
    <name>FileList</name>
    <message>
        <source>Nothing here yet</source>
        <translation>Na razie pusto</translation>
    </message>
</context>
<context>
    <name>FileMenu</name>
    <message>
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation>Otwórz projekt</translation>
    </message>
    <message>
        <source>Open Recent Files</source>
        <translation>Ostatnie pliki</translation>
    </message>
    <message>
        <source>Open Recent Projects</source>
        <translation>Ostatnie projekty</translation>
    </message>
    <message>
        <source>Save STL</source>
        <translation>Zapisz STL</translation>
    </message>
    <message>
        <source>Merge Export</source>
        <translation>Eksportuj razem</translation>
    </message>
    <message>
        <source>Respective Exports</source>
        <translation>Eksportuj osobno</translation>
    </message>
    <message>
        <source>Save Project As</source>
        <translation>Zapisz projekt jako</translation>
    </message>
    <message>
        <source>Standard Model</source>
        <translation>Model standardowy</translation>
    </message>
</context>
<context>
    <name>FlowButtons</name>
    <message>
        <source>Parameters have been changed. Do you want to save?</source>
        <translation>Parametry zostały zmienione. Zapisać je?</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>Send to Printer</source>
        <translation>Wyślij do drukarki</translation>
    </message>
    <message>
        <source>Export to local</source>
        <translation>Eksportuj lokalnie</translation>
    </message>
    <message>
        <source>One piece print</source>
        <translation>Druk jednym kliknięciem</translation>
    </message>
</context>
<context>
    <name>FolderView</name>
    <message>
        <source>No file manager could be started. The folder is:</source>
        <translation>Nie udało się uruchomić menedżera plików. Folder to:</translation>
    </message>
</context>
<context>
    <name>HelpMenu</name>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencje</translation>
    </message>
    <message>
        <source>Check Update</source>
        <translation>Sprawdź aktualizacje</translation>
    </message>
    <message>
        <source>View Log</source>
        <translation>Pokaż dziennik</translation>
    </message>
    <message>
        <source>Online Feedback</source>
        <translation>Opinie online</translation>
    </message>
    <message>
        <source>User Manual</source>
        <translation>Instrukcja obsługi</translation>
    </message>
    <message>
        <source>About Us</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
</context>
<context>
    <name>HoneycombPanel</name>
    <message>
        <source>Honeycomb</source>
        <translation>Plaster miodu</translation>
    </message>
    <message>
        <source>Wall thickness</source>
        <translation>Grubość ścianki</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>Dokładność</translation>
    </message>
    <message>
        <source>Higher is finer, and slower.</source>
        <translation>Wyższa to dokładniej, ale wolniej.</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Kolumny</translation>
    </message>
    <message>
        <source>Hexagonal</source>
        <translation>Sześciokątne</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Kwadratowe</translation>
    </message>
    <message>
        <source>Column size</source>
        <translation>Rozmiar kolumny</translation>
    </message>
    <message>
        <source>Column gap</source>
        <translation>Odstęp kolumn</translation>
    </message>
    <message>
        <source>Columns up to the top</source>
        <translation>Kolumny aż do góry</translation>
    </message>
    <message>
        <source>Column height</source>
        <translation>Wysokość kolumn</translation>
    </message>
    <message>
        <source>Side holes</source>
        <translation>Otwory boczne</translation>
    </message>
    <message>
        <source>Hole spacing</source>
        <translation>Odstęp otworów</translation>
    </message>
    <message>
        <source>Each hole is %1 mm across.</source>
        <translation>Każdy otwór ma %1 mm średnicy.</translation>
    </message>
    <message>
        <source>Open bottom</source>
        <translation>Otwarte dno</translation>
    </message>
    <message>
        <source>Hollow</source>
        <translation>Wydrąż</translation>
    </message>
</context>
<context>
    <name>ImportImageDlg</name>
    <message>
        <source>Import Image</source>
        <translation>Importuj obraz</translation>
    </message>
    <message>
        <source>Base Height</source>
        <translation>Wysokość podstawy</translation>
    </message>
    <message>
        <source>Maximum Height</source>
        <translation>Wysokość maksymalna</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Szerokość</translation>
    </message>
    <message>
        <source>Relief</source>
        <translation>Relief</translation>
    </message>
    <message>
        <source>Lighter is higher</source>
        <translation>Jaśniejsze wyżej</translation>
    </message>
    <message>
        <source>Darker is higher</source>
        <translation>Ciemniejsze wyżej</translation>
    </message>
    <message>
        <source>Smoothing</source>
        <translation>Wygładzanie</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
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
        <translation>Drukarka: </translation>
    </message>
    <message>
        <source>Total Floors: </source>
        <translation>Liczba warstw: </translation>
    </message>
    <message>
        <source>Model: </source>
        <translation>Model: </translation>
    </message>
    <message>
        <source>Size: </source>
        <translation>Rozmiar: </translation>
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
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>LayoutPanel</name>
    <message>
        <source>Auto Layout</source>
        <translation>Autorozmieszczenie</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>Odstęp</translation>
    </message>
    <message>
        <source>Margin</source>
        <translation>Margines</translation>
    </message>
    <message>
        <source>Turn models to make room</source>
        <translation>Obracaj modele, by zrobić miejsce</translation>
    </message>
    <message>
        <source>Arrange all</source>
        <translation>Rozmieść wszystkie</translation>
    </message>
</context>
<context>
    <name>LcdUsageScale</name>
    <message>
        <source>LCD Usage time statistics</source>
        <translation>Statystyka czasu pracy LCD</translation>
    </message>
</context>
<context>
    <name>LeftToolBar</name>
    <message>
        <source>Library</source>
        <translation>Biblioteka</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Przesuń</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Obróć</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Skaluj</translation>
    </message>
    <message>
        <source>Clone</source>
        <translation>Klonuj</translation>
    </message>
    <message>
        <source>Auto Layout</source>
        <translation>Autorozmieszczenie</translation>
    </message>
</context>
<context>
    <name>LetteringPanel</name>
    <message>
        <source>Lettering</source>
        <translation>Napis</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Rozmiar</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>Litery</translation>
    </message>
    <message>
        <source>Raised</source>
        <translation>Wypukłe</translation>
    </message>
    <message>
        <source>Sunk</source>
        <translation>Wklęsłe</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Wysokość</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>Głębokość</translation>
    </message>
    <message>
        <source>Click on a model to place the text.</source>
        <translation>Kliknij model, aby umieścić tekst.</translation>
    </message>
</context>
<context>
    <name>MainMenuBar</name>
    <message>
        <source>More</source>
        <translation>Więcej</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Open Local Folder</source>
        <translation>Otwórz folder</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>– zapisano</translation>
    </message>
    <message>
        <source>The openGL version is too low,which will affect the performance of some software.Please update the graphics card driver.</source>
        <translation>Wersja OpenGL jest zbyt stara, co pogorszy działanie niektórych funkcji. Zaktualizuj sterownik karty graficznej.</translation>
    </message>
    <message>
        <source>The model exceeds the printing platform</source>
        <translation>Model wystaje poza platformę</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Kontynuować</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>The project has unsaved changes. Do you want to save it?</source>
        <translation>Projekt ma niezapisane zmiany. Zapisać go?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Don&apos;t Save</source>
        <translation>Nie zapisuj</translation>
    </message>
    <message>
        <source>This is the latest version.</source>
        <translation>To jest najnowsza wersja.</translation>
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
        <translation>Zapisano</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>MessageSkipBtnDlg</name>
    <message>
        <source>Skip</source>
        <translation>Pomiń</translation>
    </message>
</context>
<context>
    <name>ModelHistoryDlg</name>
    <message>
        <source>Recent Models</source>
        <translation>Ostatnie modele</translation>
    </message>
    <message>
        <source>Models</source>
        <translation>Modele</translation>
    </message>
    <message>
        <source>Projects</source>
        <translation>Projekty</translation>
    </message>
    <message>
        <source>Find more models</source>
        <translation>Znajdź więcej modeli</translation>
    </message>
</context>
<context>
    <name>ModelLibraryPopup</name>
    <message>
        <source>Library</source>
        <translation>Biblioteka</translation>
    </message>
</context>
<context>
    <name>ModelList</name>
    <message>
        <source>Transparent</source>
        <translation>Przezroczysty</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ukryj</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Pokaż</translation>
    </message>
    <message>
        <source>No models yet</source>
        <translation>Brak modeli</translation>
    </message>
</context>
<context>
    <name>MousePage</name>
    <message>
        <source>Box Selection Model</source>
        <translation>Zaznaczanie modeli ramką</translation>
    </message>
    <message>
        <source>Hold Left button</source>
        <translation>Przytrzymaj lewy przycisk</translation>
    </message>
    <message>
        <source>Move Platform</source>
        <translation>Przesuwanie platformy</translation>
    </message>
    <message>
        <source>Hold Middle button</source>
        <translation>Przytrzymaj środkowy przycisk</translation>
    </message>
    <message>
        <source>Zoom in and out</source>
        <translation>Powiększanie i pomniejszanie</translation>
    </message>
    <message>
        <source>Scroll Middle button</source>
        <translation>Przewiń kółkiem</translation>
    </message>
    <message>
        <source>Rotate Platform</source>
        <translation>Obracanie platformy</translation>
    </message>
    <message>
        <source>Hold Right button</source>
        <translation>Przytrzymaj prawy przycisk</translation>
    </message>
</context>
<context>
    <name>MovePanel</name>
    <message>
        <source>Move</source>
        <translation>Przesuń</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Wyśrodkuj</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Na platformę</translation>
    </message>
</context>
<context>
    <name>NewProjectMessageDlg</name>
    <message>
        <source>A new project is about to be opened. Do you want to save the existing project before opening it?</source>
        <translation>Zostanie otwarty nowy projekt. Czy przedtem zapisać bieżący projekt?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
</context>
<context>
    <name>NoDevices</name>
    <message>
        <source>Looking for printers on your network...</source>
        <translation>Szukanie drukarek w sieci...</translation>
    </message>
    <message>
        <source>Printers of other models are hidden.</source>
        <translation>Drukarki innych modeli są ukryte.</translation>
    </message>
</context>
<context>
    <name>OnePicePrint</name>
    <message>
        <source>One Pice Print</source>
        <translation>Druk jednym kliknięciem</translation>
    </message>
    <message>
        <source>The slice file was not saved.</source>
        <translation>Plik warstw nie został zapisany.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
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
        <translation>hasło</translation>
    </message>
</context>
<context>
    <name>PathField</name>
    <message>
        <source>Please choose a file</source>
        <translation>Wybierz plik</translation>
    </message>
</context>
<context>
    <name>PedestalDialog</name>
    <message>
        <source>Base Configure</source>
        <translation>Ustawienia podstawy</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Wysokość</translation>
    </message>
    <message>
        <source>Hole Location</source>
        <translation>Położenie otworu</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatycznie</translation>
    </message>
    <message>
        <source>Open Up</source>
        <translation>Otwarty u góry</translation>
    </message>
    <message>
        <source>Open Down</source>
        <translation>Otwarty u dołu</translation>
    </message>
    <message>
        <source>Executed</source>
        <translation>Zastosuj</translation>
    </message>
</context>
<context>
    <name>PreferenceDlg</name>
    <message>
        <source>Shortcut</source>
        <translation>Skróty</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Mysz</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Print Param</source>
        <translation>Parametry</translation>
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
        <translation>Profil jest aktualny</translation>
    </message>
    <message>
        <source>Profile updates success</source>
        <translation>Profil zaktualizowano</translation>
    </message>
    <message>
        <source>There are parameters available for update. Do you want to update them?</source>
        <translation>Są dostępne aktualizacje parametrów. Zaktualizować je?</translation>
    </message>
    <message>
        <source>Printer Model</source>
        <translation>Model drukarki</translation>
    </message>
    <message>
        <source>Get Update</source>
        <translation>Pobierz aktualizację</translation>
    </message>
    <message>
        <source>Please log in to orvane cloud</source>
        <translation>Zaloguj się do Orvane Cloud</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksportuj</translation>
    </message>
    <message>
        <source>Export All</source>
        <translation>Eksportuj wszystkie</translation>
    </message>
</context>
<context>
    <name>PrinterCard</name>
    <message>
        <source>Added</source>
        <translation>Dodano</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Rozmiar</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Rozdzielczość</translation>
    </message>
    <message>
        <source>screen size: </source>
        <translation>rozmiar ekranu: </translation>
    </message>
</context>
<context>
    <name>PrinterController</name>
    <message>
        <source>The printer &quot;%1&quot; is not known.</source>
        <translation>Drukarka „%1” jest nieznana.</translation>
    </message>
</context>
<context>
    <name>PrinterList</name>
    <message>
        <source>Devices on the network</source>
        <translation>Urządzenia w sieci</translation>
    </message>
    <message>
        <source>No device found</source>
        <translation>Nie znaleziono urządzeń</translation>
    </message>
</context>
<context>
    <name>PrinterPanel</name>
    <message>
        <source>Import</source>
        <translation>Importuj</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksportuj</translation>
    </message>
    <message>
        <source>Resin config exported faild</source>
        <translation>Eksport konfiguracji żywicy nie powiódł się</translation>
    </message>
    <message>
        <source>Resin config exported successfully</source>
        <translation>Wyeksportowano konfigurację żywicy</translation>
    </message>
    <message>
        <source>All resin configs exported successfully</source>
        <translation>Wyeksportowano wszystkie konfiguracje żywic</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Drukarka</translation>
    </message>
    <message>
        <source>Remove Printer</source>
        <translation>Usuń drukarkę</translation>
    </message>
    <message>
        <source>Add Printer</source>
        <translation>Dodaj drukarkę</translation>
    </message>
    <message>
        <source>Model List</source>
        <translation>Lista modeli</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Create Model</source>
        <translation>Utwórz model</translation>
    </message>
    <message>
        <source>Delete Model</source>
        <translation>Usuń model</translation>
    </message>
    <message>
        <source>Choose All</source>
        <translation>Zaznacz wszystko</translation>
    </message>
    <message>
        <source>Parameter Config</source>
        <translation>Parametry</translation>
    </message>
    <message>
        <source>No parameter configuration is selected</source>
        <translation>Nie wybrano konfiguracji parametrów</translation>
    </message>
    <message>
        <source>Resin Name</source>
        <translation>Żywica</translation>
    </message>
    <message>
        <source>Layer Thickness</source>
        <translation>Grubość warstwy</translation>
    </message>
    <message>
        <source>Support Name</source>
        <translation>Podpory</translation>
    </message>
</context>
<context>
    <name>Project</name>
    <message>
        <source>The file cannot be read.</source>
        <translation>Nie można odczytać pliku.</translation>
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
        <translation>Wyczyść historię</translation>
    </message>
</context>
<context>
    <name>RepairDlg</name>
    <message>
        <source>Model Repair</source>
        <translation>Naprawa modelu</translation>
    </message>
    <message>
        <source>Faces</source>
        <translation>Ściany</translation>
    </message>
    <message>
        <source>Vertices</source>
        <translation>Wierzchołki</translation>
    </message>
    <message>
        <source>Shells</source>
        <translation>Powłoki</translation>
    </message>
    <message>
        <source>Reversed faces</source>
        <translation>Odwrócone ściany</translation>
    </message>
    <message>
        <source>Bad edges</source>
        <translation>Błędne krawędzie</translation>
    </message>
    <message>
        <source>Holes</source>
        <translation>Dziury</translation>
    </message>
    <message>
        <source>Intersecting faces</source>
        <translation>Przecinające się ściany</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>Napraw</translation>
    </message>
</context>
<context>
    <name>RepairMenu</name>
    <message>
        <source>Repair</source>
        <translation>Napraw</translation>
    </message>
    <message>
        <source>Add Base</source>
        <translation>Dodaj podstawę</translation>
    </message>
    <message>
        <source>Model Repair</source>
        <translation>Naprawa modelu</translation>
    </message>
</context>
<context>
    <name>ResinParameters</name>
    <message>
        <source>Global settings</source>
        <translation>Ustawienia ogólne</translation>
    </message>
    <message>
        <source>Exposure Time</source>
        <translation>Czas naświetlania</translation>
    </message>
    <message>
        <source>Rising Height</source>
        <translation>Wysokość podnoszenia</translation>
    </message>
    <message>
        <source>Motor Speed</source>
        <translation>Prędkość silnika</translation>
    </message>
    <message>
        <source>Light-off Delay</source>
        <translation>Opóźnienie po wyłączeniu światła</translation>
    </message>
    <message>
        <source>Bottom part</source>
        <translation>Warstwy dolne</translation>
    </message>
    <message>
        <source>Initial Exposure</source>
        <translation>Naświetlanie początkowe</translation>
    </message>
    <message>
        <source>Bottom Layer Count</source>
        <translation>Liczba warstw dolnych</translation>
    </message>
    <message>
        <source>Cushion layer</source>
        <translation>Warstwy przejściowe</translation>
    </message>
    <message>
        <source>Cushion layer height</source>
        <translation>Wysokość warstw przejściowych</translation>
    </message>
    <message>
        <source>Cushion layer Motor Speed</source>
        <translation>Prędkość silnika w warstwach przejściowych</translation>
    </message>
    <message>
        <source>Cushion layer Turn off Delay</source>
        <translation>Opóźnienie w warstwach przejściowych</translation>
    </message>
    <message>
        <source>Advance settings</source>
        <translation>Ustawienia zaawansowane</translation>
    </message>
    <message>
        <source>X-axis Shrinkage Compensation</source>
        <translation>Kompensacja skurczu w osi X</translation>
    </message>
    <message>
        <source>Y-axis Shrinkage Compensation</source>
        <translation>Kompensacja skurczu w osi Y</translation>
    </message>
    <message>
        <source>Z-axis Shrinkage Compensation</source>
        <translation>Kompensacja skurczu w osi Z</translation>
    </message>
    <message>
        <source>XY-axis Contour Compensation</source>
        <translation>Kompensacja konturu XY</translation>
    </message>
    <message>
        <source>Enable Z-axis Penetration Compensation</source>
        <translation>Włącz kompensację przenikania w osi Z</translation>
    </message>
    <message>
        <source>Z-axis Penetration Compensation</source>
        <translation>Kompensacja przenikania w osi Z</translation>
    </message>
    <message>
        <source>Enable Anti-aliasing</source>
        <translation>Włącz wygładzanie krawędzi</translation>
    </message>
    <message>
        <source>Gray Value Range</source>
        <translation>Zakres odcieni szarości</translation>
    </message>
    <message>
        <source>Image Blur</source>
        <translation>Rozmycie obrazu</translation>
    </message>
    <message>
        <source>Image Blurred Pixels</source>
        <translation>Piksele rozmycia</translation>
    </message>
    <message>
        <source>GPU Acceleration</source>
        <translation>Akceleracja GPU</translation>
    </message>
</context>
<context>
    <name>RotatePanel</name>
    <message>
        <source>Rotate</source>
        <translation>Obróć</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetuj</translation>
    </message>
</context>
<context>
    <name>SavePage</name>
    <message>
        <source>The default save path when exporting the model file</source>
        <translation>Domyślny folder eksportu plików modeli</translation>
    </message>
    <message>
        <source>The default save path when exporting the slice file</source>
        <translation>Domyślny folder eksportu plików warstw</translation>
    </message>
    <message>
        <source>Export the project file to the slice folder while exporting the slices.</source>
        <translation>Przy eksporcie warstw eksportuj też plik projektu do ich folderu.</translation>
    </message>
</context>
<context>
    <name>ScalePanel</name>
    <message>
        <source>Scale</source>
        <translation>Skaluj</translation>
    </message>
    <message>
        <source>Keep proportions</source>
        <translation>Zachowaj proporcje</translation>
    </message>
    <message>
        <source>Fit to platform</source>
        <translation>Dopasuj do platformy</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetuj</translation>
    </message>
</context>
<context>
    <name>SceneMenu</name>
    <message>
        <source>Choose all</source>
        <translation>Zaznacz wszystko</translation>
    </message>
    <message>
        <source>Delete all</source>
        <translation>Usuń wszystko</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Otwórz plik</translation>
    </message>
    <message>
        <source>Recent Models</source>
        <translation>Ostatnie modele</translation>
    </message>
    <message>
        <source>View ISO</source>
        <translation>Widok ISO</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Pokaż wszystko</translation>
    </message>
</context>
<context>
    <name>SelectParameterDlg</name>
    <message>
        <source>Param select</source>
        <translation>Wybór parametrów</translation>
    </message>
    <message>
        <source>Param name</source>
        <translation>Nazwa parametrów</translation>
    </message>
    <message>
        <source>Deletes</source>
        <translation>Usuń profil</translation>
    </message>
    <message>
        <source>Layer Thickness</source>
        <translation>Grubość warstwy</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importuj</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edytuj</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetuj</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Zapisz jako</translation>
    </message>
    <message>
        <source>More Param</source>
        <translation>Więcej parametrów</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Dalej</translation>
    </message>
</context>
<context>
    <name>SelectionMenu</name>
    <message>
        <source>Rotate</source>
        <translation>Obróć</translation>
    </message>
    <message>
        <source>Lay Flat</source>
        <translation>Połóż płasko</translation>
    </message>
    <message>
        <source>Auto Layout</source>
        <translation>Autorozmieszczenie</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ukryj</translation>
    </message>
    <message>
        <source>Hide unselected</source>
        <translation>Ukryj niezaznaczone</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Pokaż wszystko</translation>
    </message>
</context>
<context>
    <name>ShortcutPage</name>
    <message>
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message>
        <source>New Project</source>
        <translation>Nowy projekt</translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation>Otwórz projekt</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>Zapisz projekt</translation>
    </message>
    <message>
        <source>Ctrl + Shlft + S</source>
        <translation>Ctrl + Shift + S</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Otwórz plik</translation>
    </message>
    <message>
        <source>Save Model</source>
        <translation>Zapisz model</translation>
    </message>
    <message>
        <source>Recent Models</source>
        <translation>Ostatnie modele</translation>
    </message>
    <message>
        <source>Model Library</source>
        <translation>Biblioteka modeli</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>Funkcje</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Przesuń</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Obróć</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Skaluj</translation>
    </message>
    <message>
        <source>Clone</source>
        <translation>Klonuj</translation>
    </message>
    <message>
        <source>Auto Layout</source>
        <translation>Autorozmieszczenie</translation>
    </message>
    <message>
        <source>Lay Flat</source>
        <translation>Połóż płasko</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Odbij</translation>
    </message>
    <message>
        <source>Easy-to-use</source>
        <translation>Przydatne</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Wyśrodkuj</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Na platformę</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Wklej</translation>
    </message>
    <message>
        <source>Move selected models X positive</source>
        <translation>Przesuń zaznaczone modele w X+</translation>
    </message>
    <message>
        <source>Move selected models X negative</source>
        <translation>Przesuń zaznaczone modele w X−</translation>
    </message>
    <message>
        <source>Move selected models Y positive</source>
        <translation>Przesuń zaznaczone modele w Y+</translation>
    </message>
    <message>
        <source>Move selected models Y negative</source>
        <translation>Przesuń zaznaczone modele w Y−</translation>
    </message>
    <message>
        <source>Rotate model CW on Z-axis.</source>
        <translation>Obróć model w prawo wokół osi Z.</translation>
    </message>
    <message>
        <source>Rotate model CCW on Z-axis.</source>
        <translation>Obróć model w lewo wokół osi Z.</translation>
    </message>
    <message>
        <source>Rotate model CW on X-axis.</source>
        <translation>Obróć model w prawo wokół osi X.</translation>
    </message>
    <message>
        <source>Rotate model CCW on X-axis.</source>
        <translation>Obróć model w lewo wokół osi X.</translation>
    </message>
    <message>
        <source>Rotate model CW on Y-axis.</source>
        <translation>Obróć model w prawo wokół osi Y.</translation>
    </message>
    <message>
        <source>Rotate model CCW on Y-axis.</source>
        <translation>Obróć model w lewo wokół osi Y.</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Views</source>
        <translation>Widoki</translation>
    </message>
    <message>
        <source>View ISO</source>
        <translation>Widok ISO</translation>
    </message>
    <message>
        <source>View Top</source>
        <translation>Widok z góry</translation>
    </message>
    <message>
        <source>View Bottom</source>
        <translation>Widok z dołu</translation>
    </message>
    <message>
        <source>View Left</source>
        <translation>Widok z lewej</translation>
    </message>
    <message>
        <source>View Right</source>
        <translation>Widok z prawej</translation>
    </message>
    <message>
        <source>View Front</source>
        <translation>Widok z przodu</translation>
    </message>
    <message>
        <source>View Back</source>
        <translation>Widok z tyłu</translation>
    </message>
    <message>
        <source>2D section Upward</source>
        <translation>Przekrój 2D w górę</translation>
    </message>
    <message>
        <source>2D section Downward</source>
        <translation>Przekrój 2D w dół</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Powiększ</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Pomniejsz</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edycja</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Cofnij</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Select All Models</source>
        <translation>Zaznacz wszystkie modele</translation>
    </message>
    <message>
        <source>Select/Deselect Model</source>
        <translation>Zaznacz/odznacz model</translation>
    </message>
    <message>
        <source>Ctrl + 左键</source>
        <translation>Ctrl + lewy przycisk</translation>
    </message>
</context>
<context>
    <name>SliceFlow</name>
    <message>
        <source>There is nothing to print on the platform.</source>
        <translation>Na platformie nie ma nic do wydrukowania.</translation>
    </message>
    <message>
        <source>Slicing could not be started.</source>
        <translation>Nie można rozpocząć cięcia na warstwy.</translation>
    </message>
</context>
<context>
    <name>SliceTransDlg</name>
    <message>
        <source>Printer Management</source>
        <translation>Zarządzanie drukarkami</translation>
    </message>
    <message>
        <source>Slice file name</source>
        <translation>Nazwa pliku warstw</translation>
    </message>
    <message>
        <source>   Ip Address</source>
        <translation>   Adres IP</translation>
    </message>
    <message>
        <source>Only the device of the current model is displayed</source>
        <translation>Wyświetlane są tylko urządzenia bieżącego modelu</translation>
    </message>
    <message>
        <source>Slice files saved as</source>
        <translation>Zapisz kopię pliku warstw jako</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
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
        <translation>Wybierz parametry</translation>
    </message>
    <message>
        <source>Auto Layout....</source>
        <translation>Autorozmieszczanie...</translation>
    </message>
    <message>
        <source>Slice....</source>
        <translation>Cięcie na warstwy...</translation>
    </message>
    <message>
        <source>Select Param....</source>
        <translation>Wybieranie parametrów...</translation>
    </message>
    <message>
        <source>Add Support....</source>
        <translation>Dodawanie podpór...</translation>
    </message>
    <message>
        <source>Exporter....</source>
        <translation>Eksportowanie...</translation>
    </message>
    <message>
        <source>Exporter Complete!</source>
        <translation>Eksport zakończony!</translation>
    </message>
</context>
<context>
    <name>StandardModels</name>
    <message>
        <source>Cube</source>
        <translation>Sześcian</translation>
    </message>
    <message>
        <source>Sphere</source>
        <translation>Kula</translation>
    </message>
    <message>
        <source>Cylinder</source>
        <translation>Walec</translation>
    </message>
    <message>
        <source>Cone</source>
        <translation>Stożek</translation>
    </message>
    <message>
        <source>Tube</source>
        <translation>Rura</translation>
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
        <translation>Wolna</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Wstrzymano</translation>
    </message>
    <message>
        <source>Transmission Stopped</source>
        <translation>Przesyłanie zatrzymane</translation>
    </message>
    <message>
        <source>Sending</source>
        <translation>Wysyłanie</translation>
    </message>
    <message>
        <source>Send Complete</source>
        <translation>Wysłano</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Drukowanie</translation>
    </message>
    <message>
        <source>Pausing...</source>
        <translation>Wstrzymywanie...</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Zatrzymano</translation>
    </message>
    <message>
        <source>Stopping...</source>
        <translation>Zatrzymywanie...</translation>
    </message>
    <message>
        <source>Print Completed</source>
        <translation>Wydruk ukończony</translation>
    </message>
    <message>
        <source>Password error</source>
        <translation>Błędne hasło</translation>
    </message>
    <message>
        <source>Device is busy</source>
        <translation>Urządzenie zajęte</translation>
    </message>
    <message>
        <source>Transmission is busy, please try again later!</source>
        <translation>Przesyłanie zajęte, spróbuj ponownie później!</translation>
    </message>
    <message>
        <source>Verificating</source>
        <translation>Weryfikacja</translation>
    </message>
    <message>
        <source>Verification Failed</source>
        <translation>Weryfikacja nieudana</translation>
    </message>
    <message>
        <source>Print Failed</source>
        <translation>Wydruk nieudany</translation>
    </message>
    <message>
        <source>Starting...</source>
        <translation>Uruchamianie...</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Rozłączono</translation>
    </message>
    <message>
        <source>Unknown Error</source>
        <translation>Nieznany błąd</translation>
    </message>
    <message>
        <source>Password required</source>
        <translation>Wymagane hasło</translation>
    </message>
</context>
<context>
    <name>StatusMessage</name>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>StlFile</name>
    <message>
        <source>The file cannot be read.</source>
        <translation>Nie można odczytać pliku.</translation>
    </message>
    <message>
        <source>The file is damaged or is not an STL file.</source>
        <translation>Plik jest uszkodzony lub nie jest plikiem STL.</translation>
    </message>
    <message>
        <source>The file holds no triangles.</source>
        <translation>Plik nie zawiera trójkątów.</translation>
    </message>
</context>
<context>
    <name>SupportPanel</name>
    <message>
        <source>This operation will delete the support.Do you want to continue?</source>
        <translation>Ta operacja usunie podpory. Kontynuować?</translation>
    </message>
    <message>
        <source>Support config exported successfully</source>
        <translation>Wyeksportowano konfigurację podpór</translation>
    </message>
    <message>
        <source>All support configs exported successfully</source>
        <translation>Wyeksportowano wszystkie konfiguracje podpór</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Podpory</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edytuj</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Zaawansowane</translation>
    </message>
    <message>
        <source>Support Config</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Delete current support configuration?</source>
        <translation>Usunąć bieżącą konfigurację podpór?</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Zmień nazwę</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetuj</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importuj</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksportuj</translation>
    </message>
    <message>
        <source>ExportAll</source>
        <translation>Eksportuj wszystkie</translation>
    </message>
    <message>
        <source>Height from Platform</source>
        <translation>Wysokość nad platformą</translation>
    </message>
    <message>
        <source>Touch Tip Distance</source>
        <translation>Odległość od czubka</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Kąt</translation>
    </message>
    <message>
        <source>Add Base</source>
        <translation>Dodaj podstawę</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Góra</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Środek</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Dół</translation>
    </message>
    <message>
        <source>Base</source>
        <translation>Baza</translation>
    </message>
    <message>
        <source>Top Shape</source>
        <translation>Kształt górny</translation>
    </message>
    <message>
        <source>Cone</source>
        <translation>Stożek</translation>
    </message>
    <message>
        <source>Upper Diameter</source>
        <translation>Średnica górna</translation>
    </message>
    <message>
        <source>Lower Diameter</source>
        <translation>Średnica dolna</translation>
    </message>
    <message>
        <source>Top Length</source>
        <translation>Długość górna</translation>
    </message>
    <message>
        <source>Contact Shape</source>
        <translation>Kształt styku</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>Sphere</source>
        <translation>Kula</translation>
    </message>
    <message>
        <source>Contact Diameter</source>
        <translation>Średnica styku</translation>
    </message>
    <message>
        <source>Contact Depth</source>
        <translation>Głębokość styku</translation>
    </message>
    <message>
        <source>Middle Shape</source>
        <translation>Kształt środkowy</translation>
    </message>
    <message>
        <source>Cylinder</source>
        <translation>Walec</translation>
    </message>
    <message>
        <source>Middle Diameter</source>
        <translation>Średnica środkowa</translation>
    </message>
    <message>
        <source>Small Pillar Shape</source>
        <translation>Kształt cienkiego słupka</translation>
    </message>
    <message>
        <source>Prism</source>
        <translation>Graniastosłup</translation>
    </message>
    <message>
        <source>Small Pillar Diameter</source>
        <translation>Średnica cienkiego słupka</translation>
    </message>
    <message>
        <source>Bottom Shape</source>
        <translation>Kształt dolny</translation>
    </message>
    <message>
        <source>Cube</source>
        <translation>Sześcian</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Grubość</translation>
    </message>
    <message>
        <source>Base Shape</source>
        <translation>Kształt podstawy</translation>
    </message>
    <message>
        <source>Skate</source>
        <translation>Płoza</translation>
    </message>
    <message>
        <source>Base Scale</source>
        <translation>Skala podstawy</translation>
    </message>
    <message>
        <source>Auto Support</source>
        <translation>Automatyczne podpory</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Wszystkie</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Usuń wszystkie</translation>
    </message>
    <message>
        <source>Manual Support</source>
        <translation>Ręczne podpory</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Gotowe</translation>
    </message>
</context>
<context>
    <name>ToolHint</name>
    <message>
        <source>Mirror along</source>
        <translation>Odbij względem osi</translation>
    </message>
    <message>
        <source>Select a model first.</source>
        <translation>Najpierw zaznacz model.</translation>
    </message>
</context>
<context>
    <name>ToolPanel</name>
    <message>
        <source>Select a model first.</source>
        <translation>Najpierw zaznacz model.</translation>
    </message>
</context>
<context>
    <name>TopToolBar</name>
    <message>
        <source>Hole</source>
        <translation>Otwór</translation>
    </message>
    <message>
        <source>Hollow part</source>
        <translation>Drążenie</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Podziel</translation>
    </message>
    <message>
        <source>Lettering</source>
        <translation>Napis</translation>
    </message>
    <message>
        <source>Ranging</source>
        <translation>Pomiar</translation>
    </message>
    <message>
        <source>Lay Flat</source>
        <translation>Połóż płasko</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Odbij</translation>
    </message>
    <message>
        <source>Honeycomb</source>
        <translation>Plaster miodu</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>Zapisz projekt</translation>
    </message>
    <message>
        <source>Recent Models</source>
        <translation>Ostatnie modele</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Cofnij</translation>
    </message>
    <message>
        <source> (Ctrl+Z))</source>
        <translation> (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>Print Control</source>
        <translation>Sterowanie drukiem</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Pobrane</translation>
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
        <translation>Informacje o wersji</translation>
    </message>
    <message>
        <source>Check for updates when the software starts.</source>
        <translation>Sprawdzaj aktualizacje przy uruchamianiu programu.</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Pomiń</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Pobierz</translation>
    </message>
</context>
<context>
    <name>UploadFinishedNoteDlg</name>
    <message>
        <source>Update completed</source>
        <translation>Aktualizacja ukończona</translation>
    </message>
    <message>
        <source>The version upgrade is completed, thank you for your continued support!</source>
        <translation>Aktualizacja wersji zakończona. Dziękujemy za stałe wsparcie!</translation>
    </message>
    <message>
        <source>Release Notes</source>
        <translation>Informacje o wersji</translation>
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
        <translation>Nie można zapisać „%1”. Folder może być tylko do odczytu albo dysk jest pełny.</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot;. %2</source>
        <translation>Nie można otworzyć „%1”. %2</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>Nie można odczytać pliku.</translation>
    </message>
    <message>
        <source>The file is damaged or of another kind.</source>
        <translation>Plik jest uszkodzony lub innego rodzaju.</translation>
    </message>
</context>
<context>
    <name>VestaBox</name>
    <message>
        <source>offical_introduction</source>
        <translation>Slicer do drukarek 3D na żywicę: rozmieść, wydrąż i podeprzyj modele, potnij je na warstwy i wyślij do drukarki.</translation>
    </message>
    <message>
        <source>offical_legal_notice</source>
        <translation>Zbudowano z użyciem Qt, używanego na licencji GNU Lesser General Public License w wersji 3.</translation>
    </message>
</context>
<context>
    <name>ViewButtons</name>
    <message>
        <source>View ISO</source>
        <translation>Widok ISO</translation>
    </message>
    <message>
        <source>Perspective View</source>
        <translation>Widok perspektywiczny</translation>
    </message>
    <message>
        <source>Orthogonal View</source>
        <translation>Widok ortogonalny</translation>
    </message>
</context>
<context>
    <name>ViewCube</name>
    <message>
        <source>Top</source>
        <translation>Góra</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Dół</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Lewo</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Prawo</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Przód</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Tył</translation>
    </message>
</context>
<context>
    <name>ViewMenu</name>
    <message>
        <source>ShowModelFace</source>
        <translation>Ściany</translation>
    </message>
    <message>
        <source>ShowModelLine</source>
        <translation>Krawędzie</translation>
    </message>
    <message>
        <source>ShowModelFaceLine</source>
        <translation>Ściany i krawędzie</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Widok</translation>
    </message>
</context>
<context>
    <name>WorkFlowBar</name>
    <message>
        <source>Prepare</source>
        <translation>Przygotowanie</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parametry</translation>
    </message>
    <message>
        <source>Supports</source>
        <translation>Podpory</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Układ</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksport</translation>
    </message>
</context>
<context>
    <name>hollowPanel</name>
    <message>
        <source>Hollow part</source>
        <translation>Drążenie</translation>
    </message>
    <message>
        <source>Wall thickness</source>
        <translation>Grubość ścianki</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>Dokładność</translation>
    </message>
    <message>
        <source>Higher is finer, and slower.</source>
        <translation>Wyższa to dokładniej, ale wolniej.</translation>
    </message>
    <message>
        <source>Infill</source>
        <translation>Wypełnienie</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>Cross pillars</source>
        <translation>Krzyżowe słupki</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Gęstość</translation>
    </message>
    <message>
        <source>Open bottom</source>
        <translation>Otwarte dno</translation>
    </message>
    <message>
        <source>Hollow</source>
        <translation>Wydrąż</translation>
    </message>
    <message>
        <source>Fill solid</source>
        <translation>Wypełnij</translation>
    </message>
</context>
<context>
    <name>info</name>
    <message>
        <source>Hole</source>
        <translation>Otwór</translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation>Średnica</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>Głębokość</translation>
    </message>
    <message>
        <source>Click on a model to drill a hole into it.</source>
        <translation>Kliknij model, aby wywiercić w nim otwór.</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::BaseCommand</name>
    <message>
        <source>Adding a base</source>
        <translation>Dodawanie podstawy</translation>
    </message>
    <message>
        <source>The cavity of %1 is now closed and would trap resin: drill a drain hole with &quot;Hole&quot;.</source>
        <translation>Wnęka modelu %1 jest teraz zamknięta i zatrzyma żywicę: wywierć otwór odpływowy narzędziem „Otwór”.</translation>
    </message>
    <message>
        <source>Adding a base was cancelled; the models are as they were.</source>
        <translation>Dodawanie podstawy anulowano; modele pozostały bez zmian.</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::Commands</name>
    <message>
        <source>Save STL</source>
        <translation>Zapisz STL</translation>
    </message>
    <message>
        <source>Saving models</source>
        <translation>Zapisywanie modeli</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::ConfigurationManager</name>
    <message>
        <source>The support settings could not be written to &quot;%1&quot;.</source>
        <translation>Nie można zapisać ustawień podpór w „%1”.</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::DLPSupportOp</name>
    <message>
        <source>Click the model to add a support. Press E to move supports.</source>
        <translation>Kliknij model, aby dodać podporę. Naciśnij E, aby przesuwać podpory.</translation>
    </message>
    <message>
        <source>Click a support to delete it, or drag a rectangle and press Delete.</source>
        <translation>Kliknij podporę, aby ją usunąć, albo zaznacz prostokąt i naciśnij Delete.</translation>
    </message>
    <message>
        <source>Drag a support by its tip to move it.</source>
        <translation>Przeciągnij podporę za czubek, aby ją przesunąć.</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::DistanceTool</name>
    <message>
        <source>Click two points to measure the distance between them</source>
        <translation>Kliknij dwa punkty, aby zmierzyć odległość między nimi</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::DrillTool</name>
    <message>
        <source>Drilling a hole</source>
        <translation>Wiercenie otworu</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::FlattenTool</name>
    <message>
        <source>Click the face that is to lie on the platform</source>
        <translation>Kliknij ścianę, która ma leżeć na platformie</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::HollowTool</name>
    <message>
        <source>The cavity of %1 is closed and would trap resin: drill a drain hole with &quot;Hole&quot;.</source>
        <translation>Wnęka modelu %1 jest zamknięta i zatrzyma żywicę: wywierć otwór odpływowy narzędziem „Otwór”.</translation>
    </message>
    <message>
        <source>Hollowing was cancelled; the models are as they were.</source>
        <translation>Drążenie anulowano; modele pozostały bez zmian.</translation>
    </message>
    <message>
        <source>Filling models</source>
        <translation>Wypełnianie modeli</translation>
    </message>
    <message>
        <source>Hollowing models</source>
        <translation>Drążenie modeli</translation>
    </message>
    <message>
        <source>Hollowing left %1 edges of %2 open, where it could not close the surface: check the model before printing, or try another wall thickness.</source>
        <translation>Drążenie nie zdołało zamknąć powierzchni modelu %2; otwartych krawędzi: %1. Sprawdź model przed drukiem albo wypróbuj inną grubość ścianki.</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::HoneycombTool</name>
    <message>
        <source>Hollowing models into columns</source>
        <translation>Drążenie modeli w kolumny</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::InfoProvider</name>
    <message>
        <source>%1 models</source>
        <translation>Modele: %1</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::LayoutTool</name>
    <message>
        <source>Not all models fit on the platform. The rest were put behind it.</source>
        <translation>Nie wszystkie modele mieszczą się na platformie. Pozostałe umieszczono za nią.</translation>
    </message>
    <message>
        <source>Arranging models</source>
        <translation>Rozmieszczanie modeli</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::LetterTool</name>
    <message>
        <source>Type a text first.</source>
        <translation>Najpierw wpisz tekst.</translation>
    </message>
    <message>
        <source>Writing letters</source>
        <translation>Tworzenie napisu</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::ModelLoader</name>
    <message>
        <source>Loading models</source>
        <translation>Wczytywanie modeli</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::PrinterController</name>
    <message>
        <source>Resin profiles</source>
        <translation>Profile żywic</translation>
    </message>
    <message>
        <source>Some stored printers or resin profiles are damaged. The file was kept as &quot;%1&quot;.</source>
        <translation>Niektóre zapisane drukarki lub profile żywic są uszkodzone. Plik zachowano jako „%1”.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importuj</translation>
    </message>
    <message>
        <source>The profile was imported for the printer &quot;%1&quot;.</source>
        <translation>Profil zaimportowano dla drukarki „%1”.</translation>
    </message>
    <message>
        <source>There is no resin profile in &quot;%1&quot;.</source>
        <translation>W „%1” nie ma profilu żywicy.</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Zapisz jako</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksportuj</translation>
    </message>
    <message>
        <source>Input can not be empty</source>
        <translation>Pole nie może być puste</translation>
    </message>
    <message>
        <source>This name already exists</source>
        <translation>Ta nazwa już istnieje</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::Project</name>
    <message>
        <source>Projects</source>
        <translation>Projekty</translation>
    </message>
    <message>
        <source>Saving the project</source>
        <translation>Zapisywanie projektu</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>Zapisz projekt</translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation>Otwórz projekt</translation>
    </message>
    <message>
        <source>Opening the project</source>
        <translation>Otwieranie projektu</translation>
    </message>
    <message>
        <source>The project&apos;s printer and resin were not taken over. %1</source>
        <translation>Nie przejęto drukarki i żywicy projektu. %1</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::RepairCommand</name>
    <message>
        <source>Checking models</source>
        <translation>Sprawdzanie modeli</translation>
    </message>
    <message>
        <source>Repairing models</source>
        <translation>Naprawa modeli</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::SliceFlow</name>
    <message>
        <source>No parameter configuration is selected</source>
        <translation>Nie wybrano konfiguracji parametrów</translation>
    </message>
    <message>
        <source>Preparing models</source>
        <translation>Przygotowanie modeli</translation>
    </message>
    <message>
        <source>Slicing</source>
        <translation>Cięcie na warstwy</translation>
    </message>
    <message>
        <source>Export to local</source>
        <translation>Eksportuj lokalnie</translation>
    </message>
    <message>
        <source>Slice files</source>
        <translation>Pliki warstw</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be used as a file name.</source>
        <translation>„%1” nie może być nazwą pliku.</translation>
    </message>
    <message>
        <source>Saving a copy</source>
        <translation>Zapisywanie kopii</translation>
    </message>
    <message>
        <source>What exceeds the printing platform will be cut off: %1. Continue?</source>
        <translation>Części wystające poza platformę zostaną odcięte: %1. Kontynuować?</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::SplitTool</name>
    <message>
        <source>Select one model to split.</source>
        <translation>Zaznacz jeden model do podziału.</translation>
    </message>
    <message>
        <source>Splitting a model</source>
        <translation>Dzielenie modelu</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::SupportConfigController</name>
    <message>
        <source>Import support configurations</source>
        <translation>Importuj konfiguracje podpór</translation>
    </message>
    <message>
        <source>Export support configuration</source>
        <translation>Eksportuj konfigurację podpór</translation>
    </message>
    <message>
        <source>Export all support configurations</source>
        <translation>Eksportuj wszystkie konfiguracje podpór</translation>
    </message>
    <message>
        <source>The folder cannot be read, so the support configurations in it are not offered.</source>
        <translation>Nie można odczytać folderu, więc zawarte w nim konfiguracje podpór nie są dostępne.</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::TcpPrinter</name>
    <message>
        <source>&quot;%1&quot; could not be sent to &quot;%2&quot;.</source>
        <translation>Nie można wysłać „%1” do „%2”.</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::ToolTips</name>
    <message>
        <source>Drag a model, or type its position.</source>
        <translation>Przeciągnij model lub wpisz jego położenie.</translation>
    </message>
    <message>
        <source>Arrange all models on the platform.</source>
        <translation>Rozmieść wszystkie modele na platformie.</translation>
    </message>
    <message>
        <source>Drill a hole through which resin can drain.</source>
        <translation>Wywierć otwór, przez który spłynie żywica.</translation>
    </message>
    <message>
        <source>Save resin by leaving only a wall.</source>
        <translation>Oszczędź żywicę, zostawiając tylko ściankę.</translation>
    </message>
    <message>
        <source>Cut a model in two.</source>
        <translation>Przetnij model na dwie części.</translation>
    </message>
    <message>
        <source>Raise or sink a text on the surface.</source>
        <translation>Wytłocz lub wklęśnij tekst na powierzchni.</translation>
    </message>
    <message>
        <source>Measure the distance between two points.</source>
        <translation>Zmierz odległość między dwoma punktami.</translation>
    </message>
    <message>
        <source>Turn a face of your choice down onto the platform.</source>
        <translation>Obróć wybraną ścianę w dół, na platformę.</translation>
    </message>
    <message>
        <source>Fill a model with hollow columns.</source>
        <translation>Wypełnij model pustymi kolumnami.</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::TransferModel</name>
    <message>
        <source>The chosen printer is no longer ready. Nothing was sent.</source>
        <translation>Wybrana drukarka nie jest już gotowa. Nic nie wysłano.</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::WebSocketPrinter</name>
    <message>
        <source>The connection to &quot;%1&quot; was lost. Sending goes on when the printer is back.</source>
        <translation>Utracono połączenie z „%1”. Wysyłanie zostanie wznowione, gdy drukarka wróci.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be sent to &quot;%2&quot;.</source>
        <translation>Nie można wysłać „%1” do „%2”.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; did not pass the check of &quot;%2&quot;.</source>
        <translation>Plik „%1” nie przeszedł kontroli drukarki „%2”.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has refused the command.</source>
        <translation>Drukarka „%1” odrzuciła polecenie.</translation>
    </message>
</context>
<context>
    <name>split</name>
    <message>
        <source>Split</source>
        <translation>Podziel</translation>
    </message>
    <message>
        <source>Across</source>
        <translation>Oś</translation>
    </message>
    <message>
        <source>At</source>
        <translation>Położenie</translation>
    </message>
</context>
<context>
    <name>supportbay::SupportWorkFlow</name>
    <message>
        <source>The support points of %1 could not be saved, so its supports will not be printed. They come back when you return to the support step.</source>
        <translation>Nie można zapisać punktów podpór modelu %1, więc jego podpory nie zostaną wydrukowane. Wrócą po powrocie do kroku podpór.</translation>
    </message>
    <message>
        <source>The support points of %1 could not be saved.</source>
        <translation>Nie można zapisać punktów podpór modelu %1.</translation>
    </message>
</context>
<context>
    <name>zvkernel::AccountService</name>
    <message>
        <source>This edition has no cloud service.</source>
        <translation>Ta edycja nie ma usługi chmurowej.</translation>
    </message>
</context>
<context>
    <name>zvkernel::IoManager</name>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Models and projects</source>
        <translation>Modele i projekty</translation>
    </message>
</context>
<context>
    <name>zvkernel::JobExecutor</name>
    <message>
        <source>There is not enough memory for this operation.</source>
        <translation>Za mało pamięci na tę operację.</translation>
    </message>
    <message>
        <source>The operation failed.</source>
        <translation>Operacja nie powiodła się.</translation>
    </message>
</context>
</TS>
