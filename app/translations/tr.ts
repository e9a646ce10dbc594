<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>AccountDlg</name>
    <message>
        <source>Account</source>
        <translation>Hesap</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Parola</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Oturumu kapat</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Oturum aç</translation>
    </message>
</context>
<context>
    <name>Actions</name>
    <message>
        <source>New Project</source>
        <translation>Yeni proje</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Aç</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>Projeyi kaydet</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Çıkış</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Geri al</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Yinele</translation>
    </message>
    <message>
        <source>Delete Model</source>
        <translation>Modeli sil</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tümünü seç</translation>
    </message>
</context>
<context>
    <name>AdaptModelDlg</name>
    <message>
        <source>Tips</source>
        <translation>Uyarı</translation>
    </message>
    <message>
        <source>The model is too large or too small, Scale to the fit size?</source>
        <translation>Model çok büyük veya çok küçük. Uygun boyuta ölçeklensin mi?</translation>
    </message>
    <message>
        <source>Delete model</source>
        <translation>Modeli sil</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Yok say</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
</context>
<context>
    <name>AddPrinterDlg</name>
    <message>
        <source>Add Printer</source>
        <translation>Yazıcı ekle</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Seri</translation>
    </message>
    <message>
        <source>Printer Name</source>
        <translation>Yazıcı adı</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Ara</translation>
    </message>
    <message>
        <source>No printer of this series has that name.</source>
        <translation>Bu seride bu adda bir yazıcı yok.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a make of printer, then the word Series</comment>
        <translation>%1 %2si</translation>
    </message>
</context>
<context>
    <name>AdvancedSupportPanel</name>
    <message>
        <source>Advanced Support Settings</source>
        <translation>Gelişmiş destek ayarları</translation>
    </message>
    <message>
        <source>Cross Width</source>
        <translation>Çapraz bağ genişliği</translation>
    </message>
    <message>
        <source>Cross Start Height</source>
        <translation>Çapraz bağ başlangıç yüksekliği</translation>
    </message>
    <message>
        <source>Overhangs Only</source>
        <translation>Yalnızca çıkıntılar</translation>
    </message>
    <message>
        <source>Guide Plate Support</source>
        <translation>Kılavuz plakalı destek</translation>
    </message>
</context>
<context>
    <name>AutoUpdateDownloadDlg</name>
    <message>
        <source>Updated</source>
        <translation>güncellendi</translation>
    </message>
    <message>
        <source>共</source>
        <translation>toplam </translation>
    </message>
    <message>
        <source>The download is complete and you can start the installation!</source>
        <translation>İndirme tamamlandı, kuruluma başlayabilirsiniz!</translation>
    </message>
    <message>
        <source>The download failed.</source>
        <translation>İndirme başarısız oldu.</translation>
    </message>
    <message>
        <source>During the update, the software will be closed. Please wait for a moment and the software will automatically restart. Hot update will not delete user configurations.</source>
        <translation>Güncelleme sırasında program kapanacak. Lütfen biraz bekleyin; program kendiliğinden yeniden başlayacak. Güncelleme kullanıcı ayarlarını silmez.</translation>
    </message>
    <message>
        <source>After the download is complete, the update is automatically performed</source>
        <translation>İndirme tamamlanınca güncelleme kendiliğinden yapılır</translation>
    </message>
    <message>
        <source>Install and restart</source>
        <translation>Kur ve yeniden başlat</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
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
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Uyarı</translation>
    </message>
</context>
<context>
    <name>CAboutUsDlg</name>
    <message>
        <source>About Us</source>
        <translation>Hakkında</translation>
    </message>
    <message>
        <source>aboutusdialog_webside</source>
        <translation>Web sitesi</translation>
    </message>
    <message>
        <source>aboutusdialog_email</source>
        <translation>E-posta</translation>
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
        <translation>Çoğalt</translation>
    </message>
    <message>
        <source>Copies</source>
        <translation>Kopya sayısı</translation>
    </message>
</context>
<context>
    <name>CloudAndWifiDlg</name>
    <message>
        <source>Print Control</source>
        <translation>Baskı kontrolü</translation>
    </message>
    <message>
        <source>Printer port</source>
        <translation>Yazıcı bağlantı noktası</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Yenile</translation>
    </message>
</context>
<context>
    <name>CloudPage</name>
    <message>
        <source>The default path for downloading models in Orvane Cloud.</source>
        <translation>Orvane Cloud&apos;dan model indirmek için varsayılan klasör.</translation>
    </message>
    <message>
        <source>Automatically log out when exiting the software</source>
        <translation>Programdan çıkarken oturumu kendiliğinden kapat</translation>
    </message>
</context>
<context>
    <name>CusPreferenceObject</name>
    <message>
        <source>Preferences</source>
        <translation>Tercihler</translation>
    </message>
</context>
<context>
    <name>CustomDialogObject</name>
    <message>
        <source>Delete selected supports?</source>
        <translation>Seçili destekler silinsin mi?</translation>
    </message>
</context>
<context>
    <name>DeleteSupportDlg</name>
    <message>
        <source>Delete Support?Support can&apos;t be restored</source>
        <translation>Destekler silinsin mi? Geri getirilemezler.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>DeviceCard</name>
    <message>
        <source>Stop the print? It cannot be continued.</source>
        <translation>Baskı durdurulsun mu? Devam ettirilemez.</translation>
    </message>
    <message>
        <source>Sending</source>
        <translation>Gönderiliyor</translation>
    </message>
    <message>
        <source>No file has been sent yet</source>
        <translation>Henüz dosya gönderilmedi</translation>
    </message>
    <message>
        <source>Layer %1 of %2, %3 left</source>
        <translation>Katman %1 / %2, %3 kaldı</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Başlat</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Devam</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Duraklat</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Durdur</translation>
    </message>
</context>
<context>
    <name>DeviceRow</name>
    <message>
        <source>Refresh</source>
        <translation>Yenile</translation>
    </message>
</context>
<context>
    <name>DeviceTable</name>
    <message>
        <source>IP address</source>
        <translation>IP adresi</translation>
    </message>
    <message>
        <source>Printer Name</source>
        <translation>Yazıcı adı</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tür</translation>
    </message>
    <message>
        <source>password</source>
        <translation>Parola</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Yenile</translation>
    </message>
</context>
<context>
    <name>DialogContext</name>
    <message>
        <source>Rename</source>
        <translation>Yeniden adlandır</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ekle</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Evet</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Hayır</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Layer Thickness</source>
        <translation>Katman kalınlığı</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
</context>
<context>
    <name>DownloadManagerDlg</name>
    <message>
        <source>Downloads</source>
        <translation>İndirilenler</translation>
    </message>
</context>
<context>
    <name>EditMenu</name>
    <message>
        <source>Edit</source>
        <translation>Düzen</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Seçimi kaldır</translation>
    </message>
</context>
<context>
    <name>EmptySceneHint</name>
    <message>
        <source>Start with a model</source>
        <translation>Bir modelle başlayın</translation>
    </message>
    <message>
        <source>Drop STL files here, or open them.</source>
        <translation>STL dosyalarını buraya bırakın veya açın.</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Dosya aç</translation>
    </message>
</context>
<context>
    <name>FileList</name>
    <message>
        <source>Nothing here yet</source>
        <translation>Henüz bir şey yok</translation>
    </message>
</context>
<context>
    <name>FileMenu</name>
    <message>
        <source>File</source>
        <translation>Dosya</translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation>Proje aç</translation>
    </message>
    <message>
        <source>Open Recent Files</source>
        <translation>Son dosyalar</translation>
    </message>
    <message>
        <source>Open Recent Projects</source>
        <translation>Son projeler</translation>
    </message>
    <message>
        <source>Save STL</source>
        <translation>STL kaydet</translation>
    </message>
    <message>
        <source>Merge Export</source>
        <translation>Tek dosyada dışa aktar</translation>
    </message>
    <message>
        <source>Respective Exports</source>
        <translation>Ayrı ayrı dışa aktar</translation>
    </message>
    <message>
        <source>Save Project As</source>
        <translation>Projeyi farklı kaydet</translation>
    </message>
    <message>
        <source>Standard Model</source>
        <translation>Standart model</translation>
    </message>
</context>
<context>
    <name>FlowButtons</name>
    <message>
        <source>Parameters have been changed. Do you want to save?</source>
        <translation>Parametreler değişti. Kaydetmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>İleri</translation>
    </message>
    <message>
        <source>Send to Printer</source>
        <translation>Yazıcıya gönder</translation>
    </message>
    <message>
        <source>Export to local</source>
        <translation>Bilgisayara aktar</translation>
    </message>
    <message>
        <source>One piece print</source>
        <translation>Tek tıkla baskı</translation>
    </message>
</context>
<context>
    <name>FolderView</name>
    <message>
        <source>No file manager could be started. The folder is:</source>
        <translation>Dosya yöneticisi başlatılamadı. Klasör:</translation>
    </message>
</context>
<context>
    <name>HelpMenu</name>
    <message>
        <source>Help</source>
        <translation>Yardım</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Tercihler</translation>
    </message>
    <message>
        <source>Check Update</source>
        <translation>Güncelleme denetle</translation>
    </message>
    <message>
        <source>View Log</source>
        <translation>Günlüğü göster</translation>
    </message>
    <message>
        <source>Online Feedback</source>
        <translation>Çevrimiçi geri bildirim</translation>
    </message>
    <message>
        <source>User Manual</source>
        <translation>Kullanım kılavuzu</translation>
    </message>
    <message>
        <source>About Us</source>
        <translation>Hakkında</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Dil</translation>
    </message>
</context>
<context>
    <name>HoneycombPanel</name>
    <message>
        <source>Honeycomb</source>
        <translation>Petek</translation>
    </message>
    <message>
        <source>Wall thickness</source>
        <translation>Duvar kalınlığı</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>Hassasiyet</translation>
    </message>
    <message>
        <source>Higher is finer, and slower.</source>
        <translation>Yüksek değer daha ince ama daha yavaştır.</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Sütunlar</translation>
    </message>
    <message>
        <source>Hexagonal</source>
        <translation>Altıgen</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Kare</translation>
    </message>
    <message>
        <source>Column size</source>
        <translation>Sütun boyutu</translation>
    </message>
    <message>
        <source>Column gap</source>
        <translation>Sütun aralığı</translation>
    </message>
    <message>
        <source>Columns up to the top</source>
        <translation>Sütunlar tepeye kadar</translation>
    </message>
    <message>
        <source>Column height</source>
        <translation>Sütun yüksekliği</translation>
    </message>
    <message>
        <source>Side holes</source>
        <translation>Yan delikler</translation>
    </message>
    <message>
        <source>Hole spacing</source>
        <translation>Delik aralığı</translation>
    </message>
    <message>
        <source>Each hole is %1 mm across.</source>
        <translation>Her delik %1 mm çapında.</translation>
    </message>
    <message>
        <source>Open bottom</source>
        <translation>Altı açık</translation>
    </message>
    <message>
        <source>Hollow</source>
        <translation>İçini boşalt</translation>
    </message>
</context>
<context>
    <name>ImportImageDlg</name>
    <message>
        <source>Import Image</source>
        <translation>Görüntü içe aktar</translation>
    </message>
    <message>
        <source>Base Height</source>
        <translation>Taban yüksekliği</translation>
    </message>
    <message>
        <source>Maximum Height</source>
        <translation>En büyük yükseklik</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Genişlik</translation>
    </message>
    <message>
        <source>Relief</source>
        <translation>Kabartma</translation>
    </message>
    <message>
        <source>Lighter is higher</source>
        <translation>Açık renk yüksek</translation>
    </message>
    <message>
        <source>Darker is higher</source>
        <translation>Koyu renk yüksek</translation>
    </message>
    <message>
        <source>Smoothing</source>
        <translation>Yumuşatma</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
</context>
<context>
    <name>InfoBox</name>
    <message>
        <source>Printer: </source>
        <translation>Yazıcı: </translation>
    </message>
    <message>
        <source>Total Floors: </source>
        <translation>Toplam katman: </translation>
    </message>
    <message>
        <source>Model: </source>
        <translation>Model: </translation>
    </message>
    <message>
        <source>Size: </source>
        <translation>Boyut: </translation>
    </message>
    <message>
        <source>Project: </source>
        <translation>Proje: </translation>
    </message>
</context>
<context>
    <name>JobStatusBar</name>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>LayoutPanel</name>
    <message>
        <source>Auto Layout</source>
        <translation>Otomatik yerleşim</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>Aralık</translation>
    </message>
    <message>
        <source>Margin</source>
        <translation>Kenar payı</translation>
    </message>
    <message>
        <source>Turn models to make room</source>
        <translation>Yer açmak için modelleri döndür</translation>
    </message>
    <message>
        <source>Arrange all</source>
        <translation>Tümünü yerleştir</translation>
    </message>
</context>
<context>
    <name>LcdUsageScale</name>
    <message>
        <source>LCD Usage time statistics</source>
        <translation>LCD kullanım süresi istatistiği</translation>
    </message>
</context>
<context>
    <name>LeftToolBar</name>
    <message>
        <source>Library</source>
        <translation>Kitaplık</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Taşı</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Döndür</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Ölçekle</translation>
    </message>
    <message>
        <source>Clone</source>
        <translation>Çoğalt</translation>
    </message>
    <message>
        <source>Auto Layout</source>
        <translation>Otomatik yerleşim</translation>
    </message>
</context>
<context>
    <name>LetteringPanel</name>
    <message>
        <source>Lettering</source>
        <translation>Yazı</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Metin</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Boyut</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>Harfler</translation>
    </message>
    <message>
        <source>Raised</source>
        <translation>Kabartma</translation>
    </message>
    <message>
        <source>Sunk</source>
        <translation>Oyma</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Yükseklik</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>Derinlik</translation>
    </message>
    <message>
        <source>Click on a model to place the text.</source>
        <translation>Metni yerleştirmek için bir modele tıklayın.</translation>
    </message>
</context>
<context>
    <name>MainMenuBar</name>
    <message>
        <source>More</source>
        <translation>Diğer</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Open Local Folder</source>
        <translation>Yerel klasörü aç</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>kaydedildi</translation>
    </message>
    <message>
        <source>The openGL version is too low,which will affect the performance of some software.Please update the graphics card driver.</source>
        <translation>OpenGL sürümü çok eski; bu, bazı işlevlerin performansını düşürür. Lütfen ekran kartı sürücüsünü güncelleyin.</translation>
    </message>
    <message>
        <source>The model exceeds the printing platform</source>
        <translation>Model baskı tablasının dışına taşıyor</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Devam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>The project has unsaved changes. Do you want to save it?</source>
        <translation>Projede kaydedilmemiş değişiklikler var. Kaydetmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Don&apos;t Save</source>
        <translation>Kaydetme</translation>
    </message>
    <message>
        <source>This is the latest version.</source>
        <translation>En son sürümü kullanıyorsunuz.</translation>
    </message>
    <message>
        <source>%1,%2?</source>
        <comment>a finding, then a question about it</comment>
        <translation>%1. %2 edilsin mi?</translation>
    </message>
</context>
<context>
    <name>MessageDlg</name>
    <message>
        <source>Saved Successfully</source>
        <translation>Başarıyla kaydedildi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>MessageSkipBtnDlg</name>
    <message>
        <source>Skip</source>
        <translation>Atla</translation>
    </message>
</context>
<context>
    <name>ModelHistoryDlg</name>
    <message>
        <source>Recent Models</source>
        <translation>Son modeller</translation>
    </message>
    <message>
        <source>Models</source>
        <translation>Modeller</translation>
    </message>
    <message>
        <source>Projects</source>
        <translation>Projeler</translation>
    </message>
    <message>
        <source>Find more models</source>
        <translation>Daha fazla model bul</translation>
    </message>
</context>
<context>
    <name>ModelLibraryPopup</name>
    <message>
        <source>Library</source>
        <translation>Kitaplık</translation>
    </message>
</context>
<context>
    <name>ModelList</name>
    <message>
        <source>Transparent</source>
        <translation>Saydam</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Gizle</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Göster</translation>
    </message>
    <message>
        <source>No models yet</source>
        <translation>Henüz model yok</translation>
    </message>
</context>
<context>
    <name>MousePage</name>
    <message>
        <source>Box Selection Model</source>
        <translation>Modelleri kutuyla seç</translation>
    </message>
    <message>
        <source>Hold Left button</source>
        <translation>Sol tuşu basılı tut</translation>
    </message>
    <message>
        <source>Move Platform</source>
        <translation>Tablayı kaydır</translation>
    </message>
    <message>
        <source>Hold Middle button</source>
        <translation>Orta tuşu basılı tut</translation>
    </message>
    <message>
        <source>Zoom in and out</source>
        <translation>Yakınlaştır ve uzaklaştır</translation>
    </message>
    <message>
        <source>Scroll Middle button</source>
        <translation>Orta tuşu kaydır</translation>
    </message>
    <message>
        <source>Rotate Platform</source>
        <translation>Tablayı döndür</translation>
    </message>
    <message>
        <source>Hold Right button</source>
        <translation>Sağ tuşu basılı tut</translation>
    </message>
</context>
<context>
    <name>MovePanel</name>
    <message>
        <source>Move</source>
        <translation>Taşı</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Ortala</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Tablaya indir</translation>
    </message>
</context>
<context>
    <name>NewProjectMessageDlg</name>
    <message>
        <source>A new project is about to be opened. Do you want to save the existing project before opening it?</source>
        <translation>Yeni bir proje açılacak. Açmadan önce mevcut projeyi kaydetmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Evet</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Hayır</translation>
    </message>
</context>
<context>
    <name>NoDevices</name>
    <message>
        <source>Looking for printers on your network...</source>
        <translation>Ağdaki yazıcılar aranıyor...</translation>
    </message>
    <message>
        <source>Printers of other models are hidden.</source>
        <translation>Diğer modellerin yazıcıları gizlidir.</translation>
    </message>
</context>
<context>
    <name>OnePicePrint</name>
    <message>
        <source>One Pice Print</source>
        <translation>Tek tıkla baskı</translation>
    </message>
    <message>
        <source>The slice file was not saved.</source>
        <translation>Dilim dosyası kaydedilmedi.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Başlat</translation>
    </message>
</context>
<context>
    <name>PasswordField</name>
    <message>
        <source>password</source>
        <translation>parola</translation>
    </message>
</context>
<context>
    <name>PathField</name>
    <message>
        <source>Please choose a file</source>
        <translation>Bir dosya seçin</translation>
    </message>
</context>
<context>
    <name>PedestalDialog</name>
    <message>
        <source>Base Configure</source>
        <translation>Taban ayarları</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Yükseklik</translation>
    </message>
    <message>
        <source>Hole Location</source>
        <translation>Delik konumu</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Otomatik</translation>
    </message>
    <message>
        <source>Open Up</source>
        <translation>Üstten açık</translation>
    </message>
    <message>
        <source>Open Down</source>
        <translation>Alttan açık</translation>
    </message>
    <message>
        <source>Executed</source>
        <translation>Uygula</translation>
    </message>
</context>
<context>
    <name>PreferenceDlg</name>
    <message>
        <source>Shortcut</source>
        <translation>Kısayollar</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Fare</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Print Param</source>
        <translation>Parametreler</translation>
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
        <translation>Profil güncel</translation>
    </message>
    <message>
        <source>Profile updates success</source>
        <translation>Profil güncellendi</translation>
    </message>
    <message>
        <source>There are parameters available for update. Do you want to update them?</source>
        <translation>Güncellenebilecek parametreler var. Güncellemek istiyor musunuz?</translation>
    </message>
    <message>
        <source>Printer Model</source>
        <translation>Yazıcı modeli</translation>
    </message>
    <message>
        <source>Get Update</source>
        <translation>Güncellemeyi al</translation>
    </message>
    <message>
        <source>Please log in to orvane cloud</source>
        <translation>Lütfen Orvane Cloud&apos;a giriş yapın</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Dışa aktar</translation>
    </message>
    <message>
        <source>Export All</source>
        <translation>Tümünü dışa aktar</translation>
    </message>
</context>
<context>
    <name>PrinterCard</name>
    <message>
        <source>Added</source>
        <translation>Eklendi</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ekle</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Boyut</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Çözünürlük</translation>
    </message>
    <message>
        <source>screen size: </source>
        <translation>ekran boyutu: </translation>
    </message>
</context>
<context>
    <name>PrinterController</name>
    <message>
        <source>The printer &quot;%1&quot; is not known.</source>
        <translation>&quot;%1&quot; yazıcısı bilinmiyor.</translation>
    </message>
</context>
<context>
    <name>PrinterList</name>
    <message>
        <source>Devices on the network</source>
        <translation>Ağdaki cihazlar</translation>
    </message>
    <message>
        <source>No device found</source>
        <translation>Cihaz bulunamadı</translation>
    </message>
</context>
<context>
    <name>PrinterPanel</name>
    <message>
        <source>Import</source>
        <translation>İçe aktar</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Dışa aktar</translation>
    </message>
    <message>
        <source>Resin config exported faild</source>
        <translation>Reçine ayarları dışa aktarılamadı</translation>
    </message>
    <message>
        <source>Resin config exported successfully</source>
        <translation>Reçine ayarları dışa aktarıldı</translation>
    </message>
    <message>
        <source>All resin configs exported successfully</source>
        <translation>Tüm reçine ayarları dışa aktarıldı</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Yazıcı</translation>
    </message>
    <message>
        <source>Remove Printer</source>
        <translation>Yazıcıyı kaldır</translation>
    </message>
    <message>
        <source>Add Printer</source>
        <translation>Yazıcı ekle</translation>
    </message>
    <message>
        <source>Model List</source>
        <translation>Model listesi</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Aç</translation>
    </message>
    <message>
        <source>Create Model</source>
        <translation>Model oluştur</translation>
    </message>
    <message>
        <source>Delete Model</source>
        <translation>Modeli sil</translation>
    </message>
    <message>
        <source>Choose All</source>
        <translation>Tümünü seç</translation>
    </message>
    <message>
        <source>Parameter Config</source>
        <translation>Parametre ayarları</translation>
    </message>
    <message>
        <source>No parameter configuration is selected</source>
        <translation>Parametre ayarı seçilmedi</translation>
    </message>
    <message>
        <source>Resin Name</source>
        <translation>Reçine</translation>
    </message>
    <message>
        <source>Layer Thickness</source>
        <translation>Katman kalınlığı</translation>
    </message>
    <message>
        <source>Support Name</source>
        <translation>Destek</translation>
    </message>
</context>
<context>
    <name>Project</name>
    <message>
        <source>The file cannot be read.</source>
        <translation>Dosya okunamıyor.</translation>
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
        <translation>Geçmişi temizle</translation>
    </message>
</context>
<context>
    <name>RepairDlg</name>
    <message>
        <source>Model Repair</source>
        <translation>Model onarımı</translation>
    </message>
    <message>
        <source>Faces</source>
        <translation>Yüzeyler</translation>
    </message>
    <message>
        <source>Vertices</source>
        <translation>Köşeler</translation>
    </message>
    <message>
        <source>Shells</source>
        <translation>Kabuklar</translation>
    </message>
    <message>
        <source>Reversed faces</source>
        <translation>Ters yüzeyler</translation>
    </message>
    <message>
        <source>Bad edges</source>
        <translation>Hatalı kenarlar</translation>
    </message>
    <message>
        <source>Holes</source>
        <translation>Delikler</translation>
    </message>
    <message>
        <source>Intersecting faces</source>
        <translation>Kesişen yüzeyler</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>Onar</translation>
    </message>
</context>
<context>
    <name>RepairMenu</name>
    <message>
        <source>Repair</source>
        <translation>Onar</translation>
    </message>
    <message>
        <source>Add Base</source>
        <translation>Taban ekle</translation>
    </message>
    <message>
        <source>Model Repair</source>
        <translation>Model onarımı</translation>
    </message>
</context>
<context>
    <name>ResinParameters</name>
    <message>
        <source>Global settings</source>
        <translation>Genel ayarlar</translation>
    </message>
    <message>
        <source>Exposure Time</source>
        <translation>Pozlama süresi</translation>
    </message>
    <message>
        <source>Rising Height</source>
        <translation>Kaldırma yüksekliği</translation>
    </message>
    <message>
        <source>Motor Speed</source>
        <translation>Motor hızı</translation>
    </message>
    <message>
        <source>Light-off Delay</source>
        <translation>Işık kapalı bekleme</translation>
    </message>
    <message>
        <source>Bottom part</source>
        <translation>Alt katmanlar</translation>
    </message>
    <message>
        <source>Initial Exposure</source>
        <translation>İlk pozlama</translation>
    </message>
    <message>
        <source>Bottom Layer Count</source>
        <translation>Alt katman sayısı</translation>
    </message>
    <message>
        <source>Cushion layer</source>
        <translation>Geçiş katmanları</translation>
    </message>
    <message>
        <source>Cushion layer height</source>
        <translation>Geçiş katmanı yüksekliği</translation>
    </message>
    <message>
        <source>Cushion layer Motor Speed</source>
        <translation>Geçiş katmanı motor hızı</translation>
    </message>
    <message>
        <source>Cushion layer Turn off Delay</source>
        <translation>Geçiş katmanı bekleme süresi</translation>
    </message>
    <message>
        <source>Advance settings</source>
        <translation>Gelişmiş ayarlar</translation>
    </message>
    <message>
        <source>X-axis Shrinkage Compensation</source>
        <translation>X ekseni çekme telafisi</translation>
    </message>
    <message>
        <source>Y-axis Shrinkage Compensation</source>
        <translation>Y ekseni çekme telafisi</translation>
    </message>
    <message>
        <source>Z-axis Shrinkage Compensation</source>
        <translation>Z ekseni çekme telafisi</translation>
    </message>
    <message>
        <source>XY-axis Contour Compensation</source>
        <translation>XY kontur telafisi</translation>
    </message>
    <message>
        <source>Enable Z-axis Penetration Compensation</source>
        <translation>Z ekseni sızma telafisini aç</translation>
    </message>
    <message>
        <source>Z-axis Penetration Compensation</source>
        <translation>Z ekseni sızma telafisi</translation>
    </message>
    <message>
        <source>Enable Anti-aliasing</source>
        <translation>Kenar yumuşatmayı aç</translation>
    </message>
    <message>
        <source>Gray Value Range</source>
        <translation>Gri değer aralığı</translation>
    </message>
    <message>
        <source>Image Blur</source>
        <translation>Görüntü bulanıklığı</translation>
    </message>
    <message>
        <source>Image Blurred Pixels</source>
        <translation>Bulanıklık pikseli</translation>
    </message>
    <message>
        <source>GPU Acceleration</source>
        <translation>GPU hızlandırma</translation>
    </message>
</context>
<context>
    <name>RotatePanel</name>
    <message>
        <source>Rotate</source>
        <translation>Döndür</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Sıfırla</translation>
    </message>
</context>
<context>
    <name>SavePage</name>
    <message>
        <source>The default save path when exporting the model file</source>
        <translation>Model dosyası dışa aktarılırken varsayılan klasör</translation>
    </message>
    <message>
        <source>The default save path when exporting the slice file</source>
        <translation>Dilim dosyası dışa aktarılırken varsayılan klasör</translation>
    </message>
    <message>
        <source>Export the project file to the slice folder while exporting the slices.</source>
        <translation>Dilimleri dışa aktarırken proje dosyasını da dilim klasörüne aktar.</translation>
    </message>
</context>
<context>
    <name>ScalePanel</name>
    <message>
        <source>Scale</source>
        <translation>Ölçekle</translation>
    </message>
    <message>
        <source>Keep proportions</source>
        <translation>Oranları koru</translation>
    </message>
    <message>
        <source>Fit to platform</source>
        <translation>Tablaya sığdır</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Sıfırla</translation>
    </message>
</context>
<context>
    <name>SceneMenu</name>
    <message>
        <source>Choose all</source>
        <translation>Tümünü seç</translation>
    </message>
    <message>
        <source>Delete all</source>
        <translation>Tümünü sil</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Dosya aç</translation>
    </message>
    <message>
        <source>Recent Models</source>
        <translation>Son modeller</translation>
    </message>
    <message>
        <source>View ISO</source>
        <translation>İzometrik görünüm</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Tümünü göster</translation>
    </message>
</context>
<context>
    <name>SelectParameterDlg</name>
    <message>
        <source>Param select</source>
        <translation>Parametre seçimi</translation>
    </message>
    <message>
        <source>Param name</source>
        <translation>Parametre adı</translation>
    </message>
    <message>
        <source>Deletes</source>
        <translation>Profili sil</translation>
    </message>
    <message>
        <source>Layer Thickness</source>
        <translation>Katman kalınlığı</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ekle</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>İçe aktar</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Düzenle</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Sıfırla</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Farklı kaydet</translation>
    </message>
    <message>
        <source>More Param</source>
        <translation>Daha fazla</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>İleri</translation>
    </message>
</context>
<context>
    <name>SelectionMenu</name>
    <message>
        <source>Rotate</source>
        <translation>Döndür</translation>
    </message>
    <message>
        <source>Lay Flat</source>
        <translation>Yüzeye yatır</translation>
    </message>
    <message>
        <source>Auto Layout</source>
        <translation>Otomatik yerleşim</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Gizle</translation>
    </message>
    <message>
        <source>Hide unselected</source>
        <translation>Seçili olmayanları gizle</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Tümünü göster</translation>
    </message>
</context>
<context>
    <name>ShortcutPage</name>
    <message>
        <source>File</source>
        <translation>Dosya</translation>
    </message>
    <message>
        <source>New Project</source>
        <translation>Yeni proje</translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation>Proje aç</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>Projeyi kaydet</translation>
    </message>
    <message>
        <source>Ctrl + Shlft + S</source>
        <translation>Ctrl + Shift + S</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Dosya aç</translation>
    </message>
    <message>
        <source>Save Model</source>
        <translation>Modeli kaydet</translation>
    </message>
    <message>
        <source>Recent Models</source>
        <translation>Son modeller</translation>
    </message>
    <message>
        <source>Model Library</source>
        <translation>Model kitaplığı</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>İşlevler</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Taşı</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Döndür</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Ölçekle</translation>
    </message>
    <message>
        <source>Clone</source>
        <translation>Çoğalt</translation>
    </message>
    <message>
        <source>Auto Layout</source>
        <translation>Otomatik yerleşim</translation>
    </message>
    <message>
        <source>Lay Flat</source>
        <translation>Yüzeye yatır</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Ayna</translation>
    </message>
    <message>
        <source>Easy-to-use</source>
        <translation>Pratik</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Ortala</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Tablaya indir</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopyala</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Yapıştır</translation>
    </message>
    <message>
        <source>Move selected models X positive</source>
        <translation>Seçili modelleri X+ yönünde taşı</translation>
    </message>
    <message>
        <source>Move selected models X negative</source>
        <translation>Seçili modelleri X− yönünde taşı</translation>
    </message>
    <message>
        <source>Move selected models Y positive</source>
        <translation>Seçili modelleri Y+ yönünde taşı</translation>
    </message>
    <message>
        <source>Move selected models Y negative</source>
        <translation>Seçili modelleri Y− yönünde taşı</translation>
    </message>
    <message>
        <source>Rotate model CW on Z-axis.</source>
        <translation>Modeli Z ekseninde saat yönünde döndür.</translation>
    </message>
    <message>
        <source>Rotate model CCW on Z-axis.</source>
        <translation>Modeli Z ekseninde saatin tersine döndür.</translation>
    </message>
    <message>
        <source>Rotate model CW on X-axis.</source>
        <translation>Modeli X ekseninde saat yönünde döndür.</translation>
    </message>
    <message>
        <source>Rotate model CCW on X-axis.</source>
        <translation>Modeli X ekseninde saatin tersine döndür.</translation>
    </message>
    <message>
        <source>Rotate model CW on Y-axis.</source>
        <translation>Modeli Y ekseninde saat yönünde döndür.</translation>
    </message>
    <message>
        <source>Rotate model CCW on Y-axis.</source>
        <translation>Modeli Y ekseninde saatin tersine döndür.</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Çıkış</translation>
    </message>
    <message>
        <source>Views</source>
        <translation>Görünümler</translation>
    </message>
    <message>
        <source>View ISO</source>
        <translation>İzometrik görünüm</translation>
    </message>
    <message>
        <source>View Top</source>
        <translation>Üstten görünüm</translation>
    </message>
    <message>
        <source>View Bottom</source>
        <translation>Alttan görünüm</translation>
    </message>
    <message>
        <source>View Left</source>
        <translation>Soldan görünüm</translation>
    </message>
    <message>
        <source>View Right</source>
        <translation>Sağdan görünüm</translation>
    </message>
    <message>
        <source>View Front</source>
        <translation>Önden görünüm</translation>
    </message>
    <message>
        <source>View Back</source>
        <translation>Arkadan görünüm</translation>
    </message>
    <message>
        <source>2D section Upward</source>
        <translation>2B kesit yukarı</translation>
    </message>
    <message>
        <source>2D section Downward</source>
        <translation>2B kesit aşağı</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Yakınlaştır</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Uzaklaştır</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Düzen</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Geri al</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Yinele</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Select All Models</source>
        <translation>Tüm modelleri seç</translation>
    </message>
    <message>
        <source>Select/Deselect Model</source>
        <translation>Modeli seç/seçimi kaldır</translation>
    </message>
    <message>
        <source>Ctrl + 左键</source>
        <translation>Ctrl + sol tuş</translation>
    </message>
</context>
<context>
    <name>SliceFlow</name>
    <message>
        <source>There is nothing to print on the platform.</source>
        <translation>Tablada basılacak bir şey yok.</translation>
    </message>
    <message>
        <source>Slicing could not be started.</source>
        <translation>Dilimleme başlatılamadı.</translation>
    </message>
</context>
<context>
    <name>SliceTransDlg</name>
    <message>
        <source>Printer Management</source>
        <translation>Yazıcı yönetimi</translation>
    </message>
    <message>
        <source>Slice file name</source>
        <translation>Dilim dosyası adı</translation>
    </message>
    <message>
        <source>   Ip Address</source>
        <translation>   IP adresi</translation>
    </message>
    <message>
        <source>Only the device of the current model is displayed</source>
        <translation>Yalnızca geçerli modelin cihazları gösteriliyor</translation>
    </message>
    <message>
        <source>Slice files saved as</source>
        <translation>Dilim dosyasını şuraya da kaydet</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Tamam</translation>
    </message>
</context>
<context>
    <name>SlicerParamCfgPage</name>
    <message>
        <source>Select Param</source>
        <translation>Parametre seçimi</translation>
    </message>
    <message>
        <source>Auto Layout....</source>
        <translation>Otomatik yerleştiriliyor...</translation>
    </message>
    <message>
        <source>Slice....</source>
        <translation>Dilimleniyor...</translation>
    </message>
    <message>
        <source>Select Param....</source>
        <translation>Parametreler seçiliyor...</translation>
    </message>
    <message>
        <source>Add Support....</source>
        <translation>Destekler ekleniyor...</translation>
    </message>
    <message>
        <source>Exporter....</source>
        <translation>Dışa aktarılıyor...</translation>
    </message>
    <message>
        <source>Exporter Complete!</source>
        <translation>Dışa aktarma tamamlandı!</translation>
    </message>
</context>
<context>
    <name>StandardModels</name>
    <message>
        <source>Cube</source>
        <translation>Küp</translation>
    </message>
    <message>
        <source>Sphere</source>
        <translation>Küre</translation>
    </message>
    <message>
        <source>Cylinder</source>
        <translation>Silindir</translation>
    </message>
    <message>
        <source>Cone</source>
        <translation>Koni</translation>
    </message>
    <message>
        <source>Tube</source>
        <translation>Boru</translation>
    </message>
    <message>
        <source>Torus</source>
        <translation>Simit</translation>
    </message>
</context>
<context>
    <name>StateLabel</name>
    <message>
        <source>Free</source>
        <translation>Boşta</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Duraklatıldı</translation>
    </message>
    <message>
        <source>Transmission Stopped</source>
        <translation>Aktarım durduruldu</translation>
    </message>
    <message>
        <source>Sending</source>
        <translation>Gönderiliyor</translation>
    </message>
    <message>
        <source>Send Complete</source>
        <translation>Gönderme tamamlandı</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Basılıyor</translation>
    </message>
    <message>
        <source>Pausing...</source>
        <translation>Duraklatılıyor...</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Durduruldu</translation>
    </message>
    <message>
        <source>Stopping...</source>
        <translation>Durduruluyor...</translation>
    </message>
    <message>
        <source>Print Completed</source>
        <translation>Baskı tamamlandı</translation>
    </message>
    <message>
        <source>Password error</source>
        <translation>Parola hatalı</translation>
    </message>
    <message>
        <source>Device is busy</source>
        <translation>Cihaz meşgul</translation>
    </message>
    <message>
        <source>Transmission is busy, please try again later!</source>
        <translation>Aktarım meşgul, lütfen daha sonra tekrar deneyin!</translation>
    </message>
    <message>
        <source>Verificating</source>
        <translation>Doğrulanıyor</translation>
    </message>
    <message>
        <source>Verification Failed</source>
        <translation>Doğrulama başarısız</translation>
    </message>
    <message>
        <source>Print Failed</source>
        <translation>Baskı başarısız</translation>
    </message>
    <message>
        <source>Starting...</source>
        <translation>Başlatılıyor...</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Bağlantı yok</translation>
    </message>
    <message>
        <source>Unknown Error</source>
        <translation>Bilinmeyen hata</translation>
    </message>
    <message>
        <source>Password required</source>
        <translation>Parola gerekli</translation>
    </message>
</context>
<context>
    <name>StatusMessage</name>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
</context>
<context>
    <name>StlFile</name>
    <message>
        <source>The file cannot be read.</source>
        <translation>Dosya okunamıyor.</translation>
    </message>
    <message>
        <source>The file is damaged or is not an STL file.</source>
        <translation>Dosya hasarlı veya bir STL dosyası değil.</translation>
    </message>
    <message>
        <source>The file holds no triangles.</source>
        <translation>Dosyada üçgen yok.</translation>
    </message>
</context>
<context>
    <name>SupportPanel</name>
    <message>
        <source>This operation will delete the support.Do you want to continue?</source>
        <translation>Bu işlem destekleri silecek. Devam etmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>Support config exported successfully</source>
        <translation>Destek ayarları dışa aktarıldı</translation>
    </message>
    <message>
        <source>All support configs exported successfully</source>
        <translation>Tüm destek ayarları dışa aktarıldı</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Destek</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Düzenle</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Gelişmiş</translation>
    </message>
    <message>
        <source>Support Config</source>
        <translation>Destek ayarı</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Delete current support configuration?</source>
        <translation>Geçerli destek ayarı silinsin mi?</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Yeniden adlandır</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Sıfırla</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>İçe aktar</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Dışa aktar</translation>
    </message>
    <message>
        <source>ExportAll</source>
        <translation>Tümünü aktar</translation>
    </message>
    <message>
        <source>Height from Platform</source>
        <translation>Tabladan yükseklik</translation>
    </message>
    <message>
        <source>Touch Tip Distance</source>
        <translation>Uç temas mesafesi</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Açı</translation>
    </message>
    <message>
        <source>Add Base</source>
        <translation>Taban ekle</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Üst</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Orta</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>Base</source>
        <translation>Taban</translation>
    </message>
    <message>
        <source>Top Shape</source>
        <translation>Üst şekli</translation>
    </message>
    <message>
        <source>Cone</source>
        <translation>Koni</translation>
    </message>
    <message>
        <source>Upper Diameter</source>
        <translation>Üst çap</translation>
    </message>
    <message>
        <source>Lower Diameter</source>
        <translation>Alt çap</translation>
    </message>
    <message>
        <source>Top Length</source>
        <translation>Üst uzunluk</translation>
    </message>
    <message>
        <source>Contact Shape</source>
        <translation>Temas şekli</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Yok</translation>
    </message>
    <message>
        <source>Sphere</source>
        <translation>Küre</translation>
    </message>
    <message>
        <source>Contact Diameter</source>
        <translation>Temas çapı</translation>
    </message>
    <message>
        <source>Contact Depth</source>
        <translation>Temas derinliği</translation>
    </message>
    <message>
        <source>Middle Shape</source>
        <translation>Orta şekli</translation>
    </message>
    <message>
        <source>Cylinder</source>
        <translation>Silindir</translation>
    </message>
    <message>
        <source>Middle Diameter</source>
        <translation>Orta çap</translation>
    </message>
    <message>
        <source>Small Pillar Shape</source>
        <translation>İnce sütun şekli</translation>
    </message>
    <message>
        <source>Prism</source>
        <translation>Prizma</translation>
    </message>
    <message>
        <source>Small Pillar Diameter</source>
        <translation>İnce sütun çapı</translation>
    </message>
    <message>
        <source>Bottom Shape</source>
        <translation>Alt şekli</translation>
    </message>
    <message>
        <source>Cube</source>
        <translation>Küp</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Kalınlık</translation>
    </message>
    <message>
        <source>Base Shape</source>
        <translation>Taban şekli</translation>
    </message>
    <message>
        <source>Skate</source>
        <translation>Kızak</translation>
    </message>
    <message>
        <source>Base Scale</source>
        <translation>Taban ölçeği</translation>
    </message>
    <message>
        <source>Auto Support</source>
        <translation>Otomatik destek</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tümü</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Tümünü sil</translation>
    </message>
    <message>
        <source>Manual Support</source>
        <translation>Elle destek</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ekle</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Tamamla</translation>
    </message>
</context>
<context>
    <name>ToolHint</name>
    <message>
        <source>Mirror along</source>
        <translation>Şu eksende aynala:</translation>
    </message>
    <message>
        <source>Select a model first.</source>
        <translation>Önce bir model seçin.</translation>
    </message>
</context>
<context>
    <name>ToolPanel</name>
    <message>
        <source>Select a model first.</source>
        <translation>Önce bir model seçin.</translation>
    </message>
</context>
<context>
    <name>TopToolBar</name>
    <message>
        <source>Hole</source>
        <translation>Delik</translation>
    </message>
    <message>
        <source>Hollow part</source>
        <translation>İçini boşalt</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Böl</translation>
    </message>
    <message>
        <source>Lettering</source>
        <translation>Yazı</translation>
    </message>
    <message>
        <source>Ranging</source>
        <translation>Ölçüm</translation>
    </message>
    <message>
        <source>Lay Flat</source>
        <translation>Yüzeye yatır</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Ayna</translation>
    </message>
    <message>
        <source>Honeycomb</source>
        <translation>Petek</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Aç</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>Projeyi kaydet</translation>
    </message>
    <message>
        <source>Recent Models</source>
        <translation>Son modeller</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Geri al</translation>
    </message>
    <message>
        <source> (Ctrl+Z))</source>
        <translation> (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Yinele</translation>
    </message>
    <message>
        <source>Print Control</source>
        <translation>Baskı kontrolü</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>İndirilenler</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Hesap</translation>
    </message>
</context>
<context>
    <name>UpdateDlg</name>
    <message>
        <source>Release Notes</source>
        <translation>Sürüm notları</translation>
    </message>
    <message>
        <source>Check for updates when the software starts.</source>
        <translation>Program başlarken güncellemeleri denetle.</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Atla</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>İndir</translation>
    </message>
</context>
<context>
    <name>UploadFinishedNoteDlg</name>
    <message>
        <source>Update completed</source>
        <translation>Güncelleme tamamlandı</translation>
    </message>
    <message>
        <source>The version upgrade is completed, thank you for your continued support!</source>
        <translation>Sürüm yükseltmesi tamamlandı, desteğiniz için teşekkür ederiz!</translation>
    </message>
    <message>
        <source>Release Notes</source>
        <translation>Sürüm notları</translation>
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
        <translation>&quot;%1&quot; yazılamadı. Klasör salt okunur veya disk dolu olabilir.</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot;. %2</source>
        <translation>&quot;%1&quot; açılamadı. %2</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>Dosya okunamıyor.</translation>
    </message>
    <message>
        <source>The file is damaged or of another kind.</source>
        <translation>Dosya hasarlı veya başka türde.</translation>
    </message>
</context>
<context>
    <name>VestaBox</name>
    <message>
        <source>offical_introduction</source>
        <translation>Reçine 3B yazıcılar için bir dilimleyici: modellerinizi yerleştirin, içini boşaltın, destek ekleyin, dilimleyin ve yazıcıya gönderin.</translation>
    </message>
    <message>
        <source>offical_legal_notice</source>
        <translation>Qt ile geliştirilmiştir; Qt, GNU Lesser General Public License sürüm 3 kapsamında kullanılmaktadır.</translation>
    </message>
</context>
<context>
    <name>ViewButtons</name>
    <message>
        <source>View ISO</source>
        <translation>İzometrik görünüm</translation>
    </message>
    <message>
        <source>Perspective View</source>
        <translation>Perspektif görünüm</translation>
    </message>
    <message>
        <source>Orthogonal View</source>
        <translation>Ortogonal görünüm</translation>
    </message>
</context>
<context>
    <name>ViewCube</name>
    <message>
        <source>Top</source>
        <translation>Üst</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Sol</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Sağ</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Ön</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Arka</translation>
    </message>
</context>
<context>
    <name>ViewMenu</name>
    <message>
        <source>ShowModelFace</source>
        <translation>Yüzeyler</translation>
    </message>
    <message>
        <source>ShowModelLine</source>
        <translation>Kenarlar</translation>
    </message>
    <message>
        <source>ShowModelFaceLine</source>
        <translation>Yüzeyler ve kenarlar</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Görünüm</translation>
    </message>
</context>
<context>
    <name>WorkFlowBar</name>
    <message>
        <source>Prepare</source>
        <translation>Hazırlık</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parametreler</translation>
    </message>
    <message>
        <source>Supports</source>
        <translation>Destekler</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Yerleşim</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Dışa aktar</translation>
    </message>
</context>
<context>
    <name>hollowPanel</name>
    <message>
        <source>Hollow part</source>
        <translation>İçini boşalt</translation>
    </message>
    <message>
        <source>Wall thickness</source>
        <translation>Duvar kalınlığı</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>Hassasiyet</translation>
    </message>
    <message>
        <source>Higher is finer, and slower.</source>
        <translation>Yüksek değer daha ince ama daha yavaştır.</translation>
    </message>
    <message>
        <source>Infill</source>
        <translation>Dolgu</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Yok</translation>
    </message>
    <message>
        <source>Cross pillars</source>
        <translation>Çapraz sütunlar</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Yoğunluk</translation>
    </message>
    <message>
        <source>Open bottom</source>
        <translation>Altı açık</translation>
    </message>
    <message>
        <source>Hollow</source>
        <translation>İçini boşalt</translation>
    </message>
    <message>
        <source>Fill solid</source>
        <translation>Tamamen doldur</translation>
    </message>
</context>
<context>
    <name>info</name>
    <message>
        <source>Hole</source>
        <translation>Delik</translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation>Çap</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>Derinlik</translation>
    </message>
    <message>
        <source>Click on a model to drill a hole into it.</source>
        <translation>Delik açmak için bir modele tıklayın.</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::BaseCommand</name>
    <message>
        <source>Adding a base</source>
        <translation>Taban ekleniyor</translation>
    </message>
    <message>
        <source>The cavity of %1 is now closed and would trap resin: drill a drain hole with &quot;Hole&quot;.</source>
        <translation>%1 modelinin boşluğu artık kapalı ve reçine hapsedecek: &quot;Delik&quot; ile bir tahliye deliği açın.</translation>
    </message>
    <message>
        <source>Adding a base was cancelled; the models are as they were.</source>
        <translation>Taban ekleme iptal edildi; modeller olduğu gibi kaldı.</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::Commands</name>
    <message>
        <source>Save STL</source>
        <translation>STL kaydet</translation>
    </message>
    <message>
        <source>Saving models</source>
        <translation>Modeller kaydediliyor</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::ConfigurationManager</name>
    <message>
        <source>The support settings could not be written to &quot;%1&quot;.</source>
        <translation>Destek ayarları &quot;%1&quot; konumuna yazılamadı.</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::DLPSupportOp</name>
    <message>
        <source>Click the model to add a support. Press E to move supports.</source>
        <translation>Destek eklemek için modele tıklayın. Destekleri taşımak için E tuşuna basın.</translation>
    </message>
    <message>
        <source>Click a support to delete it, or drag a rectangle and press Delete.</source>
        <translation>Silmek için bir desteğe tıklayın ya da bir dikdörtgen çizip Delete tuşuna basın.</translation>
    </message>
    <message>
        <source>Drag a support by its tip to move it.</source>
        <translation>Taşımak için desteği ucundan sürükleyin.</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::DistanceTool</name>
    <message>
        <source>Click two points to measure the distance between them</source>
        <translation>Aralarındaki mesafeyi ölçmek için iki noktaya tıklayın</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::DrillTool</name>
    <message>
        <source>Drilling a hole</source>
        <translation>Delik açılıyor</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::FlattenTool</name>
    <message>
        <source>Click the face that is to lie on the platform</source>
        <translation>Tablaya yatacak yüzeye tıklayın</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::HollowTool</name>
    <message>
        <source>The cavity of %1 is closed and would trap resin: drill a drain hole with &quot;Hole&quot;.</source>
        <translation>%1 modelinin boşluğu kapalı ve reçine hapsedecek: &quot;Delik&quot; ile bir tahliye deliği açın.</translation>
    </message>
    <message>
        <source>Hollowing was cancelled; the models are as they were.</source>
        <translation>İçini boşaltma iptal edildi; modeller olduğu gibi kaldı.</translation>
    </message>
    <message>
        <source>Filling models</source>
        <translation>Modeller dolduruluyor</translation>
    </message>
    <message>
        <source>Hollowing models</source>
        <translation>Modellerin içi boşaltılıyor</translation>
    </message>
    <message>
        <source>Hollowing left %1 edges of %2 open, where it could not close the surface: check the model before printing, or try another wall thickness.</source>
        <translation>İçini boşaltma, yüzeyi kapatamadığı yerlerde %2 modelinin %1 kenarını açık bıraktı: yazdırmadan önce modeli kontrol edin veya başka bir duvar kalınlığı deneyin.</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::HoneycombTool</name>
    <message>
        <source>Hollowing models into columns</source>
        <translation>Modellerin içi sütunlarla boşaltılıyor</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::InfoProvider</name>
    <message>
        <source>%1 models</source>
        <translation>%1 model</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::LayoutTool</name>
    <message>
        <source>Not all models fit on the platform. The rest were put behind it.</source>
        <translation>Modellerin hepsi tablaya sığmadı. Kalanlar tablanın arkasına kondu.</translation>
    </message>
    <message>
        <source>Arranging models</source>
        <translation>Modeller yerleştiriliyor</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::LetterTool</name>
    <message>
        <source>Type a text first.</source>
        <translation>Önce bir metin yazın.</translation>
    </message>
    <message>
        <source>Writing letters</source>
        <translation>Harfler yazılıyor</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::ModelLoader</name>
    <message>
        <source>Loading models</source>
        <translation>Modeller yükleniyor</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::PrinterController</name>
    <message>
        <source>Resin profiles</source>
        <translation>Reçine profilleri</translation>
    </message>
    <message>
        <source>Some stored printers or resin profiles are damaged. The file was kept as &quot;%1&quot;.</source>
        <translation>Kayıtlı bazı yazıcılar veya reçine profilleri hasarlı. Dosya &quot;%1&quot; olarak saklandı.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>İçe aktar</translation>
    </message>
    <message>
        <source>The profile was imported for the printer &quot;%1&quot;.</source>
        <translation>Profil &quot;%1&quot; yazıcısı için içe aktarıldı.</translation>
    </message>
    <message>
        <source>There is no resin profile in &quot;%1&quot;.</source>
        <translation>&quot;%1&quot; içinde reçine profili yok.</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Farklı kaydet</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Dışa aktar</translation>
    </message>
    <message>
        <source>Input can not be empty</source>
        <translation>Alan boş bırakılamaz</translation>
    </message>
    <message>
        <source>This name already exists</source>
        <translation>Bu ad zaten var</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::Project</name>
    <message>
        <source>Projects</source>
        <translation>Projeler</translation>
    </message>
    <message>
        <source>Saving the project</source>
        <translation>Proje kaydediliyor</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>Projeyi kaydet</translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation>Proje aç</translation>
    </message>
    <message>
        <source>Opening the project</source>
        <translation>Proje açılıyor</translation>
    </message>
    <message>
        <source>The project&apos;s printer and resin were not taken over. %1</source>
        <translation>Projenin yazıcısı ve reçinesi alınamadı. %1</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::RepairCommand</name>
    <message>
        <source>Checking models</source>
        <translation>Modeller denetleniyor</translation>
    </message>
    <message>
        <source>Repairing models</source>
        <translation>Modeller onarılıyor</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::SliceFlow</name>
    <message>
        <source>No parameter configuration is selected</source>
        <translation>Parametre ayarı seçilmedi</translation>
    </message>
    <message>
        <source>Preparing models</source>
        <translation>Modeller hazırlanıyor</translation>
    </message>
    <message>
        <source>Slicing</source>
        <translation>Dilimleniyor</translation>
    </message>
    <message>
        <source>Export to local</source>
        <translation>Bilgisayara aktar</translation>
    </message>
    <message>
        <source>Slice files</source>
        <translation>Dilim dosyaları</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be used as a file name.</source>
        <translation>&quot;%1&quot; dosya adı olarak kullanılamaz.</translation>
    </message>
    <message>
        <source>Saving a copy</source>
        <translation>Kopya kaydediliyor</translation>
    </message>
    <message>
        <source>What exceeds the printing platform will be cut off: %1. Continue?</source>
        <translation>Baskı tablasının dışına taşan kısım kesilecek: %1. Devam edilsin mi?</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::SplitTool</name>
    <message>
        <source>Select one model to split.</source>
        <translation>Bölmek için tek bir model seçin.</translation>
    </message>
    <message>
        <source>Splitting a model</source>
        <translation>Model bölünüyor</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::SupportConfigController</name>
    <message>
        <source>Import support configurations</source>
        <translation>Destek ayarlarını içe aktar</translation>
    </message>
    <message>
        <source>Export support configuration</source>
        <translation>Destek ayarını dışa aktar</translation>
    </message>
    <message>
        <source>Export all support configurations</source>
        <translation>Tüm destek ayarlarını dışa aktar</translation>
    </message>
    <message>
        <source>The folder cannot be read, so the support configurations in it are not offered.</source>
        <translation>Klasör okunamıyor, bu nedenle içindeki destek ayarları sunulmuyor.</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::TcpPrinter</name>
    <message>
        <source>&quot;%1&quot; could not be sent to &quot;%2&quot;.</source>
        <translation>&quot;%1&quot;, &quot;%2&quot; yazıcısına gönderilemedi.</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::ToolTips</name>
    <message>
        <source>Drag a model, or type its position.</source>
        <translation>Modeli sürükleyin veya konumunu yazın.</translation>
    </message>
    <message>
        <source>Arrange all models on the platform.</source>
        <translation>Tüm modelleri tablaya yerleştir.</translation>
    </message>
    <message>
        <source>Drill a hole through which resin can drain.</source>
        <translation>Reçinenin akacağı bir delik aç.</translation>
    </message>
    <message>
        <source>Save resin by leaving only a wall.</source>
        <translation>Yalnızca bir duvar bırakarak reçine tasarrufu yap.</translation>
    </message>
    <message>
        <source>Cut a model in two.</source>
        <translation>Modeli ikiye kes.</translation>
    </message>
    <message>
        <source>Raise or sink a text on the surface.</source>
        <translation>Yüzeye kabartma veya oyma metin ekle.</translation>
    </message>
    <message>
        <source>Measure the distance between two points.</source>
        <translation>İki nokta arasındaki mesafeyi ölç.</translation>
    </message>
    <message>
        <source>Turn a face of your choice down onto the platform.</source>
        <translation>Seçtiğiniz bir yüzeyi aşağı, tablaya çevir.</translation>
    </message>
    <message>
        <source>Fill a model with hollow columns.</source>
        <translation>Modeli içi boş sütunlarla doldur.</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::TransferModel</name>
    <message>
        <source>The chosen printer is no longer ready. Nothing was sent.</source>
        <translation>Seçilen yazıcı artık hazır değil. Hiçbir şey gönderilmedi.</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::WebSocketPrinter</name>
    <message>
        <source>The connection to &quot;%1&quot; was lost. Sending goes on when the printer is back.</source>
        <translation>&quot;%1&quot; ile bağlantı koptu. Yazıcı geri geldiğinde gönderim devam eder.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be sent to &quot;%2&quot;.</source>
        <translation>&quot;%1&quot;, &quot;%2&quot; yazıcısına gönderilemedi.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; did not pass the check of &quot;%2&quot;.</source>
        <translation>&quot;%1&quot;, &quot;%2&quot; yazıcısının denetiminden geçemedi.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has refused the command.</source>
        <translation>&quot;%1&quot; yazıcısı komutu reddetti.</translation>
    </message>
</context>
<context>
    <name>split</name>
    <message>
        <source>Split</source>
        <translation>Böl</translation>
    </message>
    <message>
        <source>Across</source>
        <translation>Eksen</translation>
    </message>
    <message>
        <source>At</source>
        <translation>Konum</translation>
    </message>
</context>
<context>
    <name>supportbay::SupportWorkFlow</name>
    <message>
        <source>The support points of %1 could not be saved, so its supports will not be printed. They come back when you return to the support step.</source>
        <translation>%1 modelinin destek noktaları kaydedilemedi; bu yüzden destekleri basılmayacak. Destek adımına döndüğünüzde geri gelirler.</translation>
    </message>
    <message>
        <source>The support points of %1 could not be saved.</source>
        <translation>%1 modelinin destek noktaları kaydedilemedi.</translation>
    </message>
</context>
<context>
    <name>zvkernel::AccountService</name>
    <message>
        <source>This edition has no cloud service.</source>
        <translation>Bu sürümde bulut hizmeti yok.</translation>
    </message>
</context>
<context>
    <name>zvkernel::IoManager</name>
    <message>
        <source>Open</source>
        <translation>Aç</translation>
    </message>
    <message>
        <source>Models and projects</source>
        <translation>Modeller ve projeler</translation>
    </message>
</context>
<context>
    <name>zvkernel::JobExecutor</name>
    <message>
        <source>There is not enough memory for this operation.</source>
        <translation>Bu işlem için yeterli bellek yok.</translation>
    </message>
    <message>
        <source>The operation failed.</source>
        <translation>İşlem başarısız oldu.</translation>
    </message>
</context>
</TS>
