<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>AccountDlg</name>
    <message>
        <source>Account</source>
        <translation>الحساب</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>كلمة المرور</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>تسجيل الخروج</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>تسجيل الدخول</translation>
    </message>
</context>
<context>
    <name>Actions</name>
    <message>
        <source>New Project</source>
        <translation>مشروع جديد</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>فتح</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>حفظ المشروع</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>إنهاء</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>تراجع</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>إعادة</translation>
    </message>
    <message>
        <source>Delete Model</source>
        <translation>حذف النموذج</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>تحديد الكل</translation>
    </message>
</context>
<context>
    <name>AdaptModelDlg</name>
    <message>
        <source>Tips</source>
        <translation>تنبيه</translation>
    </message>
    <message>
        <source>The model is too large or too small, Scale to the fit size?</source>
        <translation>النموذج كبير جدًا أو صغير جدًا. هل تريد تغيير حجمه إلى المقاس المناسب؟</translation>
    </message>
    <message>
        <source>Delete model</source>
        <translation>حذف النموذج</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>تجاهل</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
</context>
<context>
    <name>AddPrinterDlg</name>
    <message>
        <source>Add Printer</source>
        <translation>إضافة طابعة</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>سلسلة</translation>
    </message>
    <message>
        <source>Printer Name</source>
        <translation>اسم الطابعة</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>بحث</translation>
    </message>
    <message>
        <source>No printer of this series has that name.</source>
        <translation>لا توجد طابعة بهذا الاسم في هذه السلسلة.</translation>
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
        <translation>إعدادات الدعامات المتقدمة</translation>
    </message>
    <message>
        <source>Cross Width</source>
        <translation>عرض التقاطع</translation>
    </message>
    <message>
        <source>Cross Start Height</source>
        <translation>ارتفاع بداية التقاطع</translation>
    </message>
    <message>
        <source>Overhangs Only</source>
        <translation>البروزات فقط</translation>
    </message>
    <message>
        <source>Guide Plate Support</source>
        <translation>دعامة بلوحة توجيه</translation>
    </message>
</context>
<context>
    <name>AutoUpdateDownloadDlg</name>
    <message>
        <source>Updated</source>
        <translation>تم التحديث</translation>
    </message>
    <message>
        <source>共</source>
        <translation>من </translation>
    </message>
    <message>
        <source>The download is complete and you can start the installation!</source>
        <translation>اكتمل التنزيل ويمكنك بدء التثبيت!</translation>
    </message>
    <message>
        <source>The download failed.</source>
        <translation>فشل التنزيل.</translation>
    </message>
    <message>
        <source>During the update, the software will be closed. Please wait for a moment and the software will automatically restart. Hot update will not delete user configurations.</source>
        <translation>سيُغلق البرنامج أثناء التحديث. يُرجى الانتظار قليلًا وسيُعاد تشغيله تلقائيًا. لا يحذف التحديث إعدادات المستخدم.</translation>
    </message>
    <message>
        <source>After the download is complete, the update is automatically performed</source>
        <translation>بعد اكتمال التنزيل يُجرى التحديث تلقائيًا</translation>
    </message>
    <message>
        <source>Install and restart</source>
        <translation>التثبيت وإعادة التشغيل</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>the program&apos;s name, then the word Updated</comment>
        <translation>%2: %1</translation>
    </message>
</context>
<context>
    <name>BasicMessageDialog</name>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>تنبيه</translation>
    </message>
</context>
<context>
    <name>CAboutUsDlg</name>
    <message>
        <source>About Us</source>
        <translation>حول البرنامج</translation>
    </message>
    <message>
        <source>aboutusdialog_webside</source>
        <translation>الموقع الإلكتروني</translation>
    </message>
    <message>
        <source>aboutusdialog_email</source>
        <translation>البريد الإلكتروني</translation>
    </message>
    <message>
        <source>aboutusdialog_telephone</source>
        <translation>الهاتف</translation>
    </message>
</context>
<context>
    <name>Clone</name>
    <message>
        <source>Clone</source>
        <translation>استنساخ</translation>
    </message>
    <message>
        <source>Copies</source>
        <translation>عدد النسخ</translation>
    </message>
</context>
<context>
    <name>CloudAndWifiDlg</name>
    <message>
        <source>Print Control</source>
        <translation>التحكم في الطباعة</translation>
    </message>
    <message>
        <source>Printer port</source>
        <translation>منفذ الطابعة</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>تحديث</translation>
    </message>
</context>
<context>
    <name>CloudPage</name>
    <message>
        <source>The default path for downloading models in Orvane Cloud.</source>
        <translation>المجلد الافتراضي لتنزيل النماذج من Orvane Cloud.</translation>
    </message>
    <message>
        <source>Automatically log out when exiting the software</source>
        <translation>تسجيل الخروج تلقائيًا عند إغلاق البرنامج</translation>
    </message>
</context>
<context>
    <name>CusPreferenceObject</name>
    <message>
        <source>Preferences</source>
        <translation>التفضيلات</translation>
    </message>
</context>
<context>
    <name>CustomDialogObject</name>
    <message>
        <source>Delete selected supports?</source>
        <translation>هل تريد حذف الدعامات المحددة؟</translation>
    </message>
</context>
<context>
    <name>DeleteSupportDlg</name>
    <message>
        <source>Delete Support?Support can&apos;t be restored</source>
        <translation>هل تريد حذف الدعامات؟ لا يمكن استعادتها.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>DeviceCard</name>
    <message>
        <source>Stop the print? It cannot be continued.</source>
        <translation>هل تريد إيقاف الطباعة؟ لا يمكن استئنافها بعد ذلك.</translation>
    </message>
    <message>
        <source>Sending</source>
        <translation>جارٍ الإرسال</translation>
    </message>
    <message>
        <source>No file has been sent yet</source>
        <translation>لم يُرسل أي ملف بعد</translation>
    </message>
    <message>
        <source>Layer %1 of %2, %3 left</source>
        <translation>الطبقة %1 من %2، متبقٍّ %3</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>بدء</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>متابعة</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>إيقاف مؤقت</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>إيقاف</translation>
    </message>
</context>
<context>
    <name>DeviceRow</name>
    <message>
        <source>Refresh</source>
        <translation>تحديث</translation>
    </message>
</context>
<context>
    <name>DeviceTable</name>
    <message>
        <source>IP address</source>
        <translation>عنوان IP</translation>
    </message>
    <message>
        <source>Printer Name</source>
        <translation>اسم الطابعة</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>النوع</translation>
    </message>
    <message>
        <source>password</source>
        <translation>كلمة المرور</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>تحديث</translation>
    </message>
</context>
<context>
    <name>DialogContext</name>
    <message>
        <source>Rename</source>
        <translation>إعادة تسمية</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>إضافة</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>نعم</translation>
    </message>
    <message>
        <source>No</source>
        <translation>لا</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Layer Thickness</source>
        <translation>سُمك الطبقة</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
</context>
<context>
    <name>DownloadManagerDlg</name>
    <message>
        <source>Downloads</source>
        <translation>التنزيلات</translation>
    </message>
</context>
<context>
    <name>EditMenu</name>
    <message>
        <source>Edit</source>
        <translation>تحرير</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>إلغاء تحديد الكل</translation>
    </message>
</context>
<context>
    <name>EmptySceneHint</name>
    <message>
        <source>Start with a model</source>
        <translation>ابدأ بنموذج</translation>
    </message>
    <message>
        <source>Drop STL files here, or open them.</source>
        <translation>أفلت ملفات STL هنا أو افتحها.</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>فتح ملف</translation>
    </message>
</context>
<context>
    <name>FileList</name>
    <message>
        <source>Nothing here yet</source>
        <translation>لا شيء هنا بعد</translation>
    </message>
</context>
<context>
    <name>FileMenu</name>
    <message>
        <source>File</source>
        <translation>ملف</translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation>فتح مشروع</translation>
    </message>
    <message>
        <source>Open Recent Files</source>
        <translation>الملفات الأخيرة</translation>
    </message>
    <message>
        <source>Open Recent Projects</source>
        <translation>المشاريع الأخيرة</translation>
    </message>
    <message>
        <source>Save STL</source>
        <translation>حفظ STL</translation>
    </message>
    <message>
        <source>Merge Export</source>
        <translation>تصدير في ملف واحد</translation>
    </message>
    <message>
        <source>Respective Exports</source>
        <translation>تصدير كل على حدة</translation>
    </message>
    <message>
        <source>Save Project As</source>
        <translation>حفظ المشروع باسم</translation>
    </message>
    <message>
        <source>Standard Model</source>
        <translation>نموذج قياسي</translation>
    </message>
</context>
<context>
    <name>FlowButtons</name>
    <message>
        <source>Parameters have been changed. Do you want to save?</source>
        <translation>تغيّرت المعلمات. هل تريد حفظها؟</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>التالي</translation>
    </message>
    <message>
        <source>Send to Printer</source>
        <translation>إرسال إلى الطابعة</translation>
    </message>
    <message>
        <source>Export to local</source>
        <translation>تصدير محلي</translation>
    </message>
    <message>
        <source>One piece print</source>
        <translation>طباعة بنقرة واحدة</translation>
    </message>
</context>
<context>
    <name>FolderView</name>
    <message>
        <source>No file manager could be started. The folder is:</source>
        <translation>تعذّر تشغيل مدير الملفات. المجلد هو:</translation>
    </message>
</context>
<context>
    <name>HelpMenu</name>
    <message>
        <source>Help</source>
        <translation>مساعدة</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>التفضيلات</translation>
    </message>
    <message>
        <source>Check Update</source>
        <translation>البحث عن تحديث</translation>
    </message>
    <message>
        <source>View Log</source>
        <translation>عرض السجل</translation>
    </message>
    <message>
        <source>Online Feedback</source>
        <translation>الملاحظات عبر الإنترنت</translation>
    </message>
    <message>
        <source>User Manual</source>
        <translation>دليل المستخدم</translation>
    </message>
    <message>
        <source>About Us</source>
        <translation>حول البرنامج</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
</context>
<context>
    <name>HoneycombPanel</name>
    <message>
        <source>Honeycomb</source>
        <translation>قرص العسل</translation>
    </message>
    <message>
        <source>Wall thickness</source>
        <translation>سُمك الجدار</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>الدقة</translation>
    </message>
    <message>
        <source>Higher is finer, and slower.</source>
        <translation>القيمة الأعلى أدق وأبطأ.</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>الأعمدة</translation>
    </message>
    <message>
        <source>Hexagonal</source>
        <translation>سداسية</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>مربعة</translation>
    </message>
    <message>
        <source>Column size</source>
        <translation>حجم العمود</translation>
    </message>
    <message>
        <source>Column gap</source>
        <translation>الفجوة بين الأعمدة</translation>
    </message>
    <message>
        <source>Columns up to the top</source>
        <translation>أعمدة حتى القمة</translation>
    </message>
    <message>
        <source>Column height</source>
        <translation>ارتفاع الأعمدة</translation>
    </message>
    <message>
        <source>Side holes</source>
        <translation>فتحات جانبية</translation>
    </message>
    <message>
        <source>Hole spacing</source>
        <translation>تباعد الفتحات</translation>
    </message>
    <message>
        <source>Each hole is %1 mm across.</source>
        <translation>قطر كل فتحة %1 مم.</translation>
    </message>
    <message>
        <source>Open bottom</source>
        <translation>قاع مفتوح</translation>
    </message>
    <message>
        <source>Hollow</source>
        <translation>تجويف</translation>
    </message>
</context>
<context>
    <name>ImportImageDlg</name>
    <message>
        <source>Import Image</source>
        <translation>استيراد صورة</translation>
    </message>
    <message>
        <source>Base Height</source>
        <translation>ارتفاع القاعدة</translation>
    </message>
    <message>
        <source>Maximum Height</source>
        <translation>أقصى ارتفاع</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>العرض</translation>
    </message>
    <message>
        <source>Relief</source>
        <translation>النتوء</translation>
    </message>
    <message>
        <source>Lighter is higher</source>
        <translation>الفاتح أعلى</translation>
    </message>
    <message>
        <source>Darker is higher</source>
        <translation>الداكن أعلى</translation>
    </message>
    <message>
        <source>Smoothing</source>
        <translation>التنعيم</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
</context>
<context>
    <name>InfoBox</name>
    <message>
        <source>Printer: </source>
        <translation>الطابعة: </translation>
    </message>
    <message>
        <source>Total Floors: </source>
        <translation>إجمالي الطبقات: </translation>
    </message>
    <message>
        <source>Model: </source>
        <translation>النموذج: </translation>
    </message>
    <message>
        <source>Size: </source>
        <translation>الحجم: </translation>
    </message>
    <message>
        <source>Project: </source>
        <translation>المشروع: </translation>
    </message>
</context>
<context>
    <name>JobStatusBar</name>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>LayoutPanel</name>
    <message>
        <source>Auto Layout</source>
        <translation>ترتيب تلقائي</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>التباعد</translation>
    </message>
    <message>
        <source>Margin</source>
        <translation>الهامش</translation>
    </message>
    <message>
        <source>Turn models to make room</source>
        <translation>تدوير النماذج لتوفير المساحة</translation>
    </message>
    <message>
        <source>Arrange all</source>
        <translation>ترتيب الكل</translation>
    </message>
</context>
<context>
    <name>LcdUsageScale</name>
    <message>
        <source>LCD Usage time statistics</source>
        <translation>إحصاءات مدة استخدام شاشة LCD</translation>
    </message>
</context>
<context>
    <name>LeftToolBar</name>
    <message>
        <source>Library</source>
        <translation>المكتبة</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>تحريك</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>تدوير</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>تحجيم</translation>
    </message>
    <message>
        <source>Clone</source>
        <translation>استنساخ</translation>
    </message>
    <message>
        <source>Auto Layout</source>
        <translation>ترتيب تلقائي</translation>
    </message>
</context>
<context>
    <name>LetteringPanel</name>
    <message>
        <source>Lettering</source>
        <translation>كتابة</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>النص</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>الحجم</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>الحروف</translation>
    </message>
    <message>
        <source>Raised</source>
        <translation>بارزة</translation>
    </message>
    <message>
        <source>Sunk</source>
        <translation>غائرة</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>الارتفاع</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>العمق</translation>
    </message>
    <message>
        <source>Click on a model to place the text.</source>
        <translation>انقر على نموذج لوضع النص.</translation>
    </message>
</context>
<context>
    <name>MainMenuBar</name>
    <message>
        <source>More</source>
        <translation>المزيد</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Open Local Folder</source>
        <translation>فتح المجلد المحلي</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>حُفظ</translation>
    </message>
    <message>
        <source>The openGL version is too low,which will affect the performance of some software.Please update the graphics card driver.</source>
        <translation>إصدار OpenGL قديم جدًا، وهذا يضعف أداء بعض الوظائف. يُرجى تحديث برنامج تشغيل بطاقة الرسوميات.</translation>
    </message>
    <message>
        <source>The model exceeds the printing platform</source>
        <translation>النموذج يتجاوز منصة الطباعة</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>متابعة</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>The project has unsaved changes. Do you want to save it?</source>
        <translation>في المشروع تغييرات غير محفوظة. هل تريد حفظه؟</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Don&apos;t Save</source>
        <translation>عدم الحفظ</translation>
    </message>
    <message>
        <source>This is the latest version.</source>
        <translation>هذا هو أحدث إصدار.</translation>
    </message>
    <message>
        <source>%1,%2?</source>
        <comment>a finding, then a question about it</comment>
        <translation>%1، %2؟</translation>
    </message>
</context>
<context>
    <name>MessageDlg</name>
    <message>
        <source>Saved Successfully</source>
        <translation>تم الحفظ بنجاح</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>MessageSkipBtnDlg</name>
    <message>
        <source>Skip</source>
        <translation>تخطٍّ</translation>
    </message>
</context>
<context>
    <name>ModelHistoryDlg</name>
    <message>
        <source>Recent Models</source>
        <translation>النماذج الأخيرة</translation>
    </message>
    <message>
        <source>Models</source>
        <translation>النماذج</translation>
    </message>
    <message>
        <source>Projects</source>
        <translation>المشاريع</translation>
    </message>
    <message>
        <source>Find more models</source>
        <translation>البحث عن مزيد من النماذج</translation>
    </message>
</context>
<context>
    <name>ModelLibraryPopup</name>
    <message>
        <source>Library</source>
        <translation>المكتبة</translation>
    </message>
</context>
<context>
    <name>ModelList</name>
    <message>
        <source>Transparent</source>
        <translation>شفاف</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>إخفاء</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>إظهار</translation>
    </message>
    <message>
        <source>No models yet</source>
        <translation>لا توجد نماذج بعد</translation>
    </message>
</context>
<context>
    <name>MousePage</name>
    <message>
        <source>Box Selection Model</source>
        <translation>تحديد النماذج بمستطيل</translation>
    </message>
    <message>
        <source>Hold Left button</source>
        <translation>اضغط مطولًا بالزر الأيسر</translation>
    </message>
    <message>
        <source>Move Platform</source>
        <translation>تحريك المنصة</translation>
    </message>
    <message>
        <source>Hold Middle button</source>
        <translation>اضغط مطولًا بالزر الأوسط</translation>
    </message>
    <message>
        <source>Zoom in and out</source>
        <translation>التكبير والتصغير</translation>
    </message>
    <message>
        <source>Scroll Middle button</source>
        <translation>مرّر العجلة الوسطى</translation>
    </message>
    <message>
        <source>Rotate Platform</source>
        <translation>تدوير المنصة</translation>
    </message>
    <message>
        <source>Hold Right button</source>
        <translation>اضغط مطولًا بالزر الأيمن</translation>
    </message>
</context>
<context>
    <name>MovePanel</name>
    <message>
        <source>Move</source>
        <translation>تحريك</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>توسيط</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>إنزال</translation>
    </message>
</context>
<context>
    <name>NewProjectMessageDlg</name>
    <message>
        <source>A new project is about to be opened. Do you want to save the existing project before opening it?</source>
        <translation>سيُفتح مشروع جديد. هل تريد حفظ المشروع الحالي قبل فتحه؟</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>نعم</translation>
    </message>
    <message>
        <source>No</source>
        <translation>لا</translation>
    </message>
</context>
<context>
    <name>NoDevices</name>
    <message>
        <source>Looking for printers on your network...</source>
        <translation>جارٍ البحث عن طابعات في شبكتك...</translation>
    </message>
    <message>
        <source>Printers of other models are hidden.</source>
        <translation>الطابعات من الطرازات الأخرى مخفية.</translation>
    </message>
</context>
<context>
    <name>OnePicePrint</name>
    <message>
        <source>One Pice Print</source>
        <translation>طباعة بنقرة واحدة</translation>
    </message>
    <message>
        <source>The slice file was not saved.</source>
        <translation>لم يُحفظ ملف الشرائح.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>بدء</translation>
    </message>
</context>
<context>
    <name>PasswordField</name>
    <message>
        <source>password</source>
        <translation>كلمة المرور</translation>
    </message>
</context>
<context>
    <name>PathField</name>
    <message>
        <source>Please choose a file</source>
        <translation>اختر ملفًا</translation>
    </message>
</context>
<context>
    <name>PedestalDialog</name>
    <message>
        <source>Base Configure</source>
        <translation>إعداد القاعدة</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>الارتفاع</translation>
    </message>
    <message>
        <source>Hole Location</source>
        <translation>موضع الفتحة</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>تلقائي</translation>
    </message>
    <message>
        <source>Open Up</source>
        <translation>مفتوحة للأعلى</translation>
    </message>
    <message>
        <source>Open Down</source>
        <translation>مفتوحة للأسفل</translation>
    </message>
    <message>
        <source>Executed</source>
        <translation>تطبيق</translation>
    </message>
</context>
<context>
    <name>PreferenceDlg</name>
    <message>
        <source>Shortcut</source>
        <translation>الاختصارات</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>الفأرة</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Print Param</source>
        <translation>المعلمات</translation>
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
        <translation>ملف الإعدادات محدّث</translation>
    </message>
    <message>
        <source>Profile updates success</source>
        <translation>تم تحديث ملف الإعدادات</translation>
    </message>
    <message>
        <source>There are parameters available for update. Do you want to update them?</source>
        <translation>تتوفر تحديثات للمعلمات. هل تريد تحديثها؟</translation>
    </message>
    <message>
        <source>Printer Model</source>
        <translation>طراز الطابعة</translation>
    </message>
    <message>
        <source>Get Update</source>
        <translation>الحصول على التحديث</translation>
    </message>
    <message>
        <source>Please log in to orvane cloud</source>
        <translation>يُرجى تسجيل الدخول إلى Orvane Cloud</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>تصدير</translation>
    </message>
    <message>
        <source>Export All</source>
        <translation>تصدير الكل</translation>
    </message>
</context>
<context>
    <name>PrinterCard</name>
    <message>
        <source>Added</source>
        <translation>مُضافة</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>إضافة</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>الحجم</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>الدقة</translation>
    </message>
    <message>
        <source>screen size: </source>
        <translation>حجم الشاشة: </translation>
    </message>
</context>
<context>
    <name>PrinterController</name>
    <message>
        <source>The printer &quot;%1&quot; is not known.</source>
        <translation>الطابعة «%1» غير معروفة.</translation>
    </message>
</context>
<context>
    <name>PrinterList</name>
    <message>
        <source>Devices on the network</source>
        <translation>الأجهزة على الشبكة</translation>
    </message>
    <message>
        <source>No device found</source>
        <translation>لم يُعثر على أي جهاز</translation>
    </message>
</context>
<context>
    <name>PrinterPanel</name>
    <message>
        <source>Import</source>
        <translation>استيراد</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>تصدير</translation>
    </message>
    <message>
        <source>Resin config exported faild</source>
        <translation>فشل تصدير إعدادات الراتنج</translation>
    </message>
    <message>
        <source>Resin config exported successfully</source>
        <translation>تم تصدير إعدادات الراتنج بنجاح</translation>
    </message>
    <message>
        <source>All resin configs exported successfully</source>
        <translation>تم تصدير جميع إعدادات الراتنج بنجاح</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>الطابعة</translation>
    </message>
    <message>
        <source>Remove Printer</source>
        <translation>إزالة الطابعة</translation>
    </message>
    <message>
        <source>Add Printer</source>
        <translation>إضافة طابعة</translation>
    </message>
    <message>
        <source>Model List</source>
        <translation>قائمة النماذج</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>فتح</translation>
    </message>
    <message>
        <source>Create Model</source>
        <translation>إنشاء نموذج</translation>
    </message>
    <message>
        <source>Delete Model</source>
        <translation>حذف النموذج</translation>
    </message>
    <message>
        <source>Choose All</source>
        <translation>تحديد الكل</translation>
    </message>
    <message>
        <source>Parameter Config</source>
        <translation>المعلمات</translation>
    </message>
    <message>
        <source>No parameter configuration is selected</source>
        <translation>لم تُحدَّد أي إعدادات للمعلمات</translation>
    </message>
    <message>
        <source>Resin Name</source>
        <translation>الراتنج</translation>
    </message>
    <message>
        <source>Layer Thickness</source>
        <translation>سُمك الطبقة</translation>
    </message>
    <message>
        <source>Support Name</source>
        <translation>الدعامات</translation>
    </message>
</context>
<context>
    <name>Project</name>
    <message>
        <source>The file cannot be read.</source>
        <translation>تتعذر قراءة الملف.</translation>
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
        <translation>مسح السجل</translation>
    </message>
</context>
<context>
    <name>RepairDlg</name>
    <message>
        <source>Model Repair</source>
        <translation>إصلاح النموذج</translation>
    </message>
    <message>
        <source>Faces</source>
        <translation>الأوجه</translation>
    </message>
    <message>
        <source>Vertices</source>
        <translation>الرؤوس</translation>
    </message>
    <message>
        <source>Shells</source>
        <translation>الأغلفة</translation>
    </message>
    <message>
        <source>Reversed faces</source>
        <translation>أوجه معكوسة</translation>
    </message>
    <message>
        <source>Bad edges</source>
        <translation>حواف معيبة</translation>
    </message>
    <message>
        <source>Holes</source>
        <translation>الثقوب</translation>
    </message>
    <message>
        <source>Intersecting faces</source>
        <translation>أوجه متقاطعة</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>إصلاح</translation>
    </message>
</context>
<context>
    <name>RepairMenu</name>
    <message>
        <source>Repair</source>
        <translation>إصلاح</translation>
    </message>
    <message>
        <source>Add Base</source>
        <translation>إضافة قاعدة</translation>
    </message>
    <message>
        <source>Model Repair</source>
        <translation>إصلاح النموذج</translation>
    </message>
</context>
<context>
    <name>ResinParameters</name>
    <message>
        <source>Global settings</source>
        <translation>الإعدادات العامة</translation>
    </message>
    <message>
        <source>Exposure Time</source>
        <translation>زمن التعريض</translation>
    </message>
    <message>
        <source>Rising Height</source>
        <translation>ارتفاع الرفع</translation>
    </message>
    <message>
        <source>Motor Speed</source>
        <translation>سرعة المحرك</translation>
    </message>
    <message>
        <source>Light-off Delay</source>
        <translation>تأخير إطفاء الضوء</translation>
    </message>
    <message>
        <source>Bottom part</source>
        <translation>الطبقات السفلية</translation>
    </message>
    <message>
        <source>Initial Exposure</source>
        <translation>التعريض الأولي</translation>
    </message>
    <message>
        <source>Bottom Layer Count</source>
        <translation>عدد الطبقات السفلية</translation>
    </message>
    <message>
        <source>Cushion layer</source>
        <translation>الطبقات الانتقالية</translation>
    </message>
    <message>
        <source>Cushion layer height</source>
        <translation>ارتفاع الطبقات الانتقالية</translation>
    </message>
    <message>
        <source>Cushion layer Motor Speed</source>
        <translation>سرعة المحرك في الطبقات الانتقالية</translation>
    </message>
    <message>
        <source>Cushion layer Turn off Delay</source>
        <translation>تأخير الإطفاء في الطبقات الانتقالية</translation>
    </message>
    <message>
        <source>Advance settings</source>
        <translation>إعدادات متقدمة</translation>
    </message>
    <message>
        <source>X-axis Shrinkage Compensation</source>
        <translation>تعويض الانكماش على المحور X</translation>
    </message>
    <message>
        <source>Y-axis Shrinkage Compensation</source>
        <translation>تعويض الانكماش على المحور Y</translation>
    </message>
    <message>
        <source>Z-axis Shrinkage Compensation</source>
        <translation>تعويض الانكماش على المحور Z</translation>
    </message>
    <message>
        <source>XY-axis Contour Compensation</source>
        <translation>تعويض المحيط على XY</translation>
    </message>
    <message>
        <source>Enable Z-axis Penetration Compensation</source>
        <translation>تفعيل تعويض النفاذ على المحور Z</translation>
    </message>
    <message>
        <source>Z-axis Penetration Compensation</source>
        <translation>تعويض النفاذ على المحور Z</translation>
    </message>
    <message>
        <source>Enable Anti-aliasing</source>
        <translation>تفعيل تنعيم الحواف</translation>
    </message>
    <message>
        <source>Gray Value Range</source>
        <translation>نطاق درجات الرمادي</translation>
    </message>
    <message>
        <source>Image Blur</source>
        <translation>تمويه الصورة</translation>
    </message>
    <message>
        <source>Image Blurred Pixels</source>
        <translation>بكسلات التمويه</translation>
    </message>
    <message>
        <source>GPU Acceleration</source>
        <translation>تسريع GPU</translation>
    </message>
</context>
<context>
    <name>RotatePanel</name>
    <message>
        <source>Rotate</source>
        <translation>تدوير</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>إعادة تعيين</translation>
    </message>
</context>
<context>
    <name>SavePage</name>
    <message>
        <source>The default save path when exporting the model file</source>
        <translation>مجلد الحفظ الافتراضي عند تصدير ملف النموذج</translation>
    </message>
    <message>
        <source>The default save path when exporting the slice file</source>
        <translation>مجلد الحفظ الافتراضي عند تصدير ملف الشرائح</translation>
    </message>
    <message>
        <source>Export the project file to the slice folder while exporting the slices.</source>
        <translation>صدّر ملف المشروع إلى مجلد الشرائح عند تصدير الشرائح.</translation>
    </message>
</context>
<context>
    <name>ScalePanel</name>
    <message>
        <source>Scale</source>
        <translation>تحجيم</translation>
    </message>
    <message>
        <source>Keep proportions</source>
        <translation>الحفاظ على التناسب</translation>
    </message>
    <message>
        <source>Fit to platform</source>
        <translation>ملاءمة المنصة</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>إعادة تعيين</translation>
    </message>
</context>
<context>
    <name>SceneMenu</name>
    <message>
        <source>Choose all</source>
        <translation>تحديد الكل</translation>
    </message>
    <message>
        <source>Delete all</source>
        <translation>حذف الكل</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>فتح ملف</translation>
    </message>
    <message>
        <source>Recent Models</source>
        <translation>النماذج الأخيرة</translation>
    </message>
    <message>
        <source>View ISO</source>
        <translation>عرض متساوي القياس</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>إظهار الكل</translation>
    </message>
</context>
<context>
    <name>SelectParameterDlg</name>
    <message>
        <source>Param select</source>
        <translation>اختيار المعلمات</translation>
    </message>
    <message>
        <source>Param name</source>
        <translation>اسم المعلمات</translation>
    </message>
    <message>
        <source>Deletes</source>
        <translation>حذف ملف الإعدادات</translation>
    </message>
    <message>
        <source>Layer Thickness</source>
        <translation>سُمك الطبقة</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>إضافة</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>استيراد</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>تحرير</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>إعادة تعيين</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>حفظ باسم</translation>
    </message>
    <message>
        <source>More Param</source>
        <translation>معلمات إضافية</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>التالي</translation>
    </message>
</context>
<context>
    <name>SelectionMenu</name>
    <message>
        <source>Rotate</source>
        <translation>تدوير</translation>
    </message>
    <message>
        <source>Lay Flat</source>
        <translation>إسناد على وجه</translation>
    </message>
    <message>
        <source>Auto Layout</source>
        <translation>ترتيب تلقائي</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>إخفاء</translation>
    </message>
    <message>
        <source>Hide unselected</source>
        <translation>إخفاء غير المحدد</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>إظهار الكل</translation>
    </message>
</context>
<context>
    <name>ShortcutPage</name>
    <message>
        <source>File</source>
        <translation>ملف</translation>
    </message>
    <message>
        <source>New Project</source>
        <translation>مشروع جديد</translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation>فتح مشروع</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>حفظ المشروع</translation>
    </message>
    <message>
        <source>Ctrl + Shlft + S</source>
        <translation>Ctrl + Shift + S</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>فتح ملف</translation>
    </message>
    <message>
        <source>Save Model</source>
        <translation>حفظ النموذج</translation>
    </message>
    <message>
        <source>Recent Models</source>
        <translation>النماذج الأخيرة</translation>
    </message>
    <message>
        <source>Model Library</source>
        <translation>مكتبة النماذج</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>الوظائف</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>تحريك</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>تدوير</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>تحجيم</translation>
    </message>
    <message>
        <source>Clone</source>
        <translation>استنساخ</translation>
    </message>
    <message>
        <source>Auto Layout</source>
        <translation>ترتيب تلقائي</translation>
    </message>
    <message>
        <source>Lay Flat</source>
        <translation>إسناد على وجه</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>انعكاس</translation>
    </message>
    <message>
        <source>Easy-to-use</source>
        <translation>مفيدة</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>توسيط</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>إنزال إلى المنصة</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>لصق</translation>
    </message>
    <message>
        <source>Move selected models X positive</source>
        <translation>تحريك النماذج المحددة في اتجاه X+</translation>
    </message>
    <message>
        <source>Move selected models X negative</source>
        <translation>تحريك النماذج المحددة في اتجاه X−</translation>
    </message>
    <message>
        <source>Move selected models Y positive</source>
        <translation>تحريك النماذج المحددة في اتجاه Y+</translation>
    </message>
    <message>
        <source>Move selected models Y negative</source>
        <translation>تحريك النماذج المحددة في اتجاه Y−</translation>
    </message>
    <message>
        <source>Rotate model CW on Z-axis.</source>
        <translation>تدوير النموذج باتجاه عقارب الساعة حول Z.</translation>
    </message>
    <message>
        <source>Rotate model CCW on Z-axis.</source>
        <translation>تدوير النموذج عكس عقارب الساعة حول Z.</translation>
    </message>
    <message>
        <source>Rotate model CW on X-axis.</source>
        <translation>تدوير النموذج باتجاه عقارب الساعة حول X.</translation>
    </message>
    <message>
        <source>Rotate model CCW on X-axis.</source>
        <translation>تدوير النموذج عكس عقارب الساعة حول X.</translation>
    </message>
    <message>
        <source>Rotate model CW on Y-axis.</source>
        <translation>تدوير النموذج باتجاه عقارب الساعة حول Y.</translation>
    </message>
    <message>
        <source>Rotate model CCW on Y-axis.</source>
        <translation>تدوير النموذج عكس عقارب الساعة حول Y.</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>إنهاء</translation>
    </message>
    <message>
        <source>Views</source>
        <translation>طرق العرض</translation>
    </message>
    <message>
        <source>View ISO</source>
        <translation>عرض متساوي القياس</translation>
    </message>
    <message>
        <source>View Top</source>
        <translation>عرض علوي</translation>
    </message>
    <message>
        <source>View Bottom</source>
        <translation>عرض سفلي</translation>
    </message>
    <message>
        <source>View Left</source>
        <translation>عرض أيسر</translation>
    </message>
    <message>
        <source>View Right</source>
        <translation>عرض أيمن</translation>
    </message>
    <message>
        <source>View Front</source>
        <translation>عرض أمامي</translation>
    </message>
    <message>
        <source>View Back</source>
        <translation>عرض خلفي</translation>
    </message>
    <message>
        <source>2D section Upward</source>
        <translation>المقطع ثنائي الأبعاد لأعلى</translation>
    </message>
    <message>
        <source>2D section Downward</source>
        <translation>المقطع ثنائي الأبعاد لأسفل</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>تكبير</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>تصغير</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>تحرير</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>تراجع</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>إعادة</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Select All Models</source>
        <translation>تحديد كل النماذج</translation>
    </message>
    <message>
        <source>Select/Deselect Model</source>
        <translation>تحديد/إلغاء تحديد نموذج</translation>
    </message>
    <message>
        <source>Ctrl + 左键</source>
        <translation>Ctrl + الزر الأيسر</translation>
    </message>
</context>
<context>
    <name>SliceFlow</name>
    <message>
        <source>There is nothing to print on the platform.</source>
        <translation>لا يوجد شيء للطباعة على المنصة.</translation>
    </message>
    <message>
        <source>Slicing could not be started.</source>
        <translation>تعذّر بدء التقطيع.</translation>
    </message>
</context>
<context>
    <name>SliceTransDlg</name>
    <message>
        <source>Printer Management</source>
        <translation>إدارة الطابعات</translation>
    </message>
    <message>
        <source>Slice file name</source>
        <translation>اسم ملف الشرائح</translation>
    </message>
    <message>
        <source>   Ip Address</source>
        <translation>   عنوان IP</translation>
    </message>
    <message>
        <source>Only the device of the current model is displayed</source>
        <translation>تُعرض أجهزة الطراز الحالي فقط</translation>
    </message>
    <message>
        <source>Slice files saved as</source>
        <translation>حفظ نسخة من ملف الشرائح في</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>موافق</translation>
    </message>
</context>
<context>
    <name>SlicerParamCfgPage</name>
    <message>
        <source>Select Param</source>
        <translation>اختيار المعلمات</translation>
    </message>
    <message>
        <source>Auto Layout....</source>
        <translation>جارٍ الترتيب التلقائي...</translation>
    </message>
    <message>
        <source>Slice....</source>
        <translation>جارٍ التقطيع...</translation>
    </message>
    <message>
        <source>Select Param....</source>
        <translation>جارٍ اختيار المعلمات...</translation>
    </message>
    <message>
        <source>Add Support....</source>
        <translation>جارٍ إضافة الدعامات...</translation>
    </message>
    <message>
        <source>Exporter....</source>
        <translation>جارٍ التصدير...</translation>
    </message>
    <message>
        <source>Exporter Complete!</source>
        <translation>اكتمل التصدير!</translation>
    </message>
</context>
<context>
    <name>StandardModels</name>
    <message>
        <source>Cube</source>
        <translation>مكعب</translation>
    </message>
    <message>
        <source>Sphere</source>
        <translation>كرة</translation>
    </message>
    <message>
        <source>Cylinder</source>
        <translation>أسطوانة</translation>
    </message>
    <message>
        <source>Cone</source>
        <translation>مخروط</translation>
    </message>
    <message>
        <source>Tube</source>
        <translation>أنبوب</translation>
    </message>
    <message>
        <source>Torus</source>
        <translation>حلقة</translation>
    </message>
</context>
<context>
    <name>StateLabel</name>
    <message>
        <source>Free</source>
        <translation>متاحة</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>متوقفة مؤقتًا</translation>
    </message>
    <message>
        <source>Transmission Stopped</source>
        <translation>توقف النقل</translation>
    </message>
    <message>
        <source>Sending</source>
        <translation>جارٍ الإرسال</translation>
    </message>
    <message>
        <source>Send Complete</source>
        <translation>اكتمل الإرسال</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>جارٍ الطباعة</translation>
    </message>
    <message>
        <source>Pausing...</source>
        <translation>جارٍ الإيقاف المؤقت...</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>متوقفة</translation>
    </message>
    <message>
        <source>Stopping...</source>
        <translation>جارٍ الإيقاف...</translation>
    </message>
    <message>
        <source>Print Completed</source>
        <translation>اكتملت الطباعة</translation>
    </message>
    <message>
        <source>Password error</source>
        <translation>كلمة المرور خاطئة</translation>
    </message>
    <message>
        <source>Device is busy</source>
        <translation>الجهاز مشغول</translation>
    </message>
    <message>
        <source>Transmission is busy, please try again later!</source>
        <translation>النقل مشغول، يُرجى المحاولة لاحقًا!</translation>
    </message>
    <message>
        <source>Verificating</source>
        <translation>جارٍ التحقق</translation>
    </message>
    <message>
        <source>Verification Failed</source>
        <translation>فشل التحقق</translation>
    </message>
    <message>
        <source>Print Failed</source>
        <translation>فشلت الطباعة</translation>
    </message>
    <message>
        <source>Starting...</source>
        <translation>جارٍ البدء...</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>غير متصلة</translation>
    </message>
    <message>
        <source>Unknown Error</source>
        <translation>خطأ غير معروف</translation>
    </message>
    <message>
        <source>Password required</source>
        <translation>كلمة المرور مطلوبة</translation>
    </message>
</context>
<context>
    <name>StatusMessage</name>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
</context>
<context>
    <name>StlFile</name>
    <message>
        <source>The file cannot be read.</source>
        <translation>تتعذر قراءة الملف.</translation>
    </message>
    <message>
        <source>The file is damaged or is not an STL file.</source>
        <translation>الملف تالف أو ليس ملف STL.</translation>
    </message>
    <message>
        <source>The file holds no triangles.</source>
        <translation>لا يحتوي الملف على مثلثات.</translation>
    </message>
</context>
<context>
    <name>SupportPanel</name>
    <message>
        <source>This operation will delete the support.Do you want to continue?</source>
        <translation>ستحذف هذه العملية الدعامات. هل تريد المتابعة؟</translation>
    </message>
    <message>
        <source>Support config exported successfully</source>
        <translation>تم تصدير إعدادات الدعامات بنجاح</translation>
    </message>
    <message>
        <source>All support configs exported successfully</source>
        <translation>تم تصدير جميع إعدادات الدعامات بنجاح</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>الدعامات</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>تحرير</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>متقدم</translation>
    </message>
    <message>
        <source>Support Config</source>
        <translation>التكوين</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Delete current support configuration?</source>
        <translation>هل تريد حذف إعدادات الدعامات الحالية؟</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>إعادة تسمية</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>إعادة تعيين</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>استيراد</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>تصدير</translation>
    </message>
    <message>
        <source>ExportAll</source>
        <translation>تصدير الكل</translation>
    </message>
    <message>
        <source>Height from Platform</source>
        <translation>الارتفاع عن المنصة</translation>
    </message>
    <message>
        <source>Touch Tip Distance</source>
        <translation>مسافة الرأس</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>الزاوية</translation>
    </message>
    <message>
        <source>Add Base</source>
        <translation>إضافة قاعدة</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>الأعلى</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>الوسط</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>الأسفل</translation>
    </message>
    <message>
        <source>Base</source>
        <translation>القاعدة</translation>
    </message>
    <message>
        <source>Top Shape</source>
        <translation>شكل الأعلى</translation>
    </message>
    <message>
        <source>Cone</source>
        <translation>مخروط</translation>
    </message>
    <message>
        <source>Upper Diameter</source>
        <translation>القطر العلوي</translation>
    </message>
    <message>
        <source>Lower Diameter</source>
        <translation>القطر السفلي</translation>
    </message>
    <message>
        <source>Top Length</source>
        <translation>طول الأعلى</translation>
    </message>
    <message>
        <source>Contact Shape</source>
        <translation>شكل التلامس</translation>
    </message>
    <message>
        <source>None</source>
        <translation>بلا</translation>
    </message>
    <message>
        <source>Sphere</source>
        <translation>كرة</translation>
    </message>
    <message>
        <source>Contact Diameter</source>
        <translation>قطر التلامس</translation>
    </message>
    <message>
        <source>Contact Depth</source>
        <translation>عمق التلامس</translation>
    </message>
    <message>
        <source>Middle Shape</source>
        <translation>شكل الوسط</translation>
    </message>
    <message>
        <source>Cylinder</source>
        <translation>أسطوانة</translation>
    </message>
    <message>
        <source>Middle Diameter</source>
        <translation>قطر الوسط</translation>
    </message>
    <message>
        <source>Small Pillar Shape</source>
        <translation>شكل العمود الرفيع</translation>
    </message>
    <message>
        <source>Prism</source>
        <translation>منشور</translation>
    </message>
    <message>
        <source>Small Pillar Diameter</source>
        <translation>قطر العمود الرفيع</translation>
    </message>
    <message>
        <source>Bottom Shape</source>
        <translation>شكل الأسفل</translation>
    </message>
    <message>
        <source>Cube</source>
        <translation>مكعب</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>السُّمك</translation>
    </message>
    <message>
        <source>Base Shape</source>
        <translation>شكل القاعدة</translation>
    </message>
    <message>
        <source>Skate</source>
        <translation>زلّاجة</translation>
    </message>
    <message>
        <source>Base Scale</source>
        <translation>مقياس القاعدة</translation>
    </message>
    <message>
        <source>Auto Support</source>
        <translation>دعامات تلقائية</translation>
    </message>
    <message>
        <source>All</source>
        <translation>الكل</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>حذف الكل</translation>
    </message>
    <message>
        <source>Manual Support</source>
        <translation>دعامات يدوية</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>إضافة</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>إنهاء</translation>
    </message>
</context>
<context>
    <name>ToolHint</name>
    <message>
        <source>Mirror along</source>
        <translation>عكس على المحور</translation>
    </message>
    <message>
        <source>Select a model first.</source>
        <translation>حدّد نموذجًا أولًا.</translation>
    </message>
</context>
<context>
    <name>ToolPanel</name>
    <message>
        <source>Select a model first.</source>
        <translation>حدّد نموذجًا أولًا.</translation>
    </message>
</context>
<context>
    <name>TopToolBar</name>
    <message>
        <source>Hole</source>
        <translation>ثقب</translation>
    </message>
    <message>
        <source>Hollow part</source>
        <translation>تجويف</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>تقسيم</translation>
    </message>
    <message>
        <source>Lettering</source>
        <translation>كتابة</translation>
    </message>
    <message>
        <source>Ranging</source>
        <translation>قياس</translation>
    </message>
    <message>
        <source>Lay Flat</source>
        <translation>إسناد على وجه</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>انعكاس</translation>
    </message>
    <message>
        <source>Honeycomb</source>
        <translation>قرص العسل</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>فتح</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>حفظ المشروع</translation>
    </message>
    <message>
        <source>Recent Models</source>
        <translation>النماذج الأخيرة</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>تراجع</translation>
    </message>
    <message>
        <source> (Ctrl+Z))</source>
        <translation> (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>إعادة</translation>
    </message>
    <message>
        <source>Print Control</source>
        <translation>التحكم في الطباعة</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>التنزيلات</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>الحساب</translation>
    </message>
</context>
<context>
    <name>UpdateDlg</name>
    <message>
        <source>Release Notes</source>
        <translation>ملاحظات الإصدار</translation>
    </message>
    <message>
        <source>Check for updates when the software starts.</source>
        <translation>البحث عن تحديثات عند بدء البرنامج.</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>تخطٍّ</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>تنزيل</translation>
    </message>
</context>
<context>
    <name>UploadFinishedNoteDlg</name>
    <message>
        <source>Update completed</source>
        <translation>اكتمل التحديث</translation>
    </message>
    <message>
        <source>The version upgrade is completed, thank you for your continued support!</source>
        <translation>اكتملت ترقية الإصدار، شكرًا لدعمك المستمر!</translation>
    </message>
    <message>
        <source>Release Notes</source>
        <translation>ملاحظات الإصدار</translation>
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
        <translation>تعذّرت كتابة «%1». ربما المجلد للقراءة فقط أو القرص ممتلئ.</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot;. %2</source>
        <translation>تعذّر فتح «%1». %2</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>تتعذر قراءة الملف.</translation>
    </message>
    <message>
        <source>The file is damaged or of another kind.</source>
        <translation>الملف تالف أو من نوع آخر.</translation>
    </message>
</context>
<context>
    <name>VestaBox</name>
    <message>
        <source>offical_introduction</source>
        <translation>برنامج تقطيع لطابعات الراتنج ثلاثية الأبعاد: ضع نماذجك وجوّفها وأضف لها الدعامات، ثم قطّعها وأرسلها إلى الطابعة.</translation>
    </message>
    <message>
        <source>offical_legal_notice</source>
        <translation>بُني باستخدام Qt، المستخدمة بموجب رخصة GNU Lesser General Public License، الإصدار 3.</translation>
    </message>
</context>
<context>
    <name>ViewButtons</name>
    <message>
        <source>View ISO</source>
        <translation>عرض متساوي القياس</translation>
    </message>
    <message>
        <source>Perspective View</source>
        <translation>عرض منظوري</translation>
    </message>
    <message>
        <source>Orthogonal View</source>
        <translation>عرض متعامد</translation>
    </message>
</context>
<context>
    <name>ViewCube</name>
    <message>
        <source>Top</source>
        <translation>أعلى</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>أسفل</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>يسار</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>يمين</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>أمام</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>خلف</translation>
    </message>
</context>
<context>
    <name>ViewMenu</name>
    <message>
        <source>ShowModelFace</source>
        <translation>الأوجه</translation>
    </message>
    <message>
        <source>ShowModelLine</source>
        <translation>الخطوط</translation>
    </message>
    <message>
        <source>ShowModelFaceLine</source>
        <translation>الأوجه والخطوط</translation>
    </message>
    <message>
        <source>View</source>
        <translation>عرض</translation>
    </message>
</context>
<context>
    <name>WorkFlowBar</name>
    <message>
        <source>Prepare</source>
        <translation>التحضير</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>المعلمات</translation>
    </message>
    <message>
        <source>Supports</source>
        <translation>الدعامات</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>الترتيب</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>تصدير</translation>
    </message>
</context>
<context>
    <name>hollowPanel</name>
    <message>
        <source>Hollow part</source>
        <translation>تجويف</translation>
    </message>
    <message>
        <source>Wall thickness</source>
        <translation>سُمك الجدار</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>الدقة</translation>
    </message>
    <message>
        <source>Higher is finer, and slower.</source>
        <translation>القيمة الأعلى أدق وأبطأ.</translation>
    </message>
    <message>
        <source>Infill</source>
        <translation>الحشو</translation>
    </message>
    <message>
        <source>None</source>
        <translation>بلا</translation>
    </message>
    <message>
        <source>Cross pillars</source>
        <translation>أعمدة متقاطعة</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>الكثافة</translation>
    </message>
    <message>
        <source>Open bottom</source>
        <translation>قاع مفتوح</translation>
    </message>
    <message>
        <source>Hollow</source>
        <translation>تجويف</translation>
    </message>
    <message>
        <source>Fill solid</source>
        <translation>ملء مصمت</translation>
    </message>
</context>
<context>
    <name>info</name>
    <message>
        <source>Hole</source>
        <translation>ثقب</translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation>القطر</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>العمق</translation>
    </message>
    <message>
        <source>Click on a model to drill a hole into it.</source>
        <translation>انقر على نموذج لحفر ثقب فيه.</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::BaseCommand</name>
    <message>
        <source>Adding a base</source>
        <translation>جارٍ إضافة قاعدة</translation>
    </message>
    <message>
        <source>The cavity of %1 is now closed and would trap resin: drill a drain hole with &quot;Hole&quot;.</source>
        <translation>أصبح تجويف %1 مغلقًا وسيحبس الراتنج: احفر فتحة تصريف بأداة «ثقب».</translation>
    </message>
    <message>
        <source>Adding a base was cancelled; the models are as they were.</source>
        <translation>أُلغيت إضافة القاعدة؛ بقيت النماذج كما كانت.</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::Commands</name>
    <message>
        <source>Save STL</source>
        <translation>حفظ STL</translation>
    </message>
    <message>
        <source>Saving models</source>
        <translation>جارٍ حفظ النماذج</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::ConfigurationManager</name>
    <message>
        <source>The support settings could not be written to &quot;%1&quot;.</source>
        <translation>تعذّرت كتابة إعدادات الدعامات في «%1».</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::DLPSupportOp</name>
    <message>
        <source>Click the model to add a support. Press E to move supports.</source>
        <translation>انقر على النموذج لإضافة دعامة. اضغط E لتحريك الدعامات.</translation>
    </message>
    <message>
        <source>Click a support to delete it, or drag a rectangle and press Delete.</source>
        <translation>انقر على دعامة لحذفها، أو اسحب مستطيلًا واضغط Delete.</translation>
    </message>
    <message>
        <source>Drag a support by its tip to move it.</source>
        <translation>اسحب الدعامة من رأسها لتحريكها.</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::DistanceTool</name>
    <message>
        <source>Click two points to measure the distance between them</source>
        <translation>انقر على نقطتين لقياس المسافة بينهما</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::DrillTool</name>
    <message>
        <source>Drilling a hole</source>
        <translation>جارٍ حفر ثقب</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::FlattenTool</name>
    <message>
        <source>Click the face that is to lie on the platform</source>
        <translation>انقر على الوجه الذي سيستقر على المنصة</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::HollowTool</name>
    <message>
        <source>The cavity of %1 is closed and would trap resin: drill a drain hole with &quot;Hole&quot;.</source>
        <translation>تجويف %1 مغلق وسيحبس الراتنج: احفر فتحة تصريف بأداة «ثقب».</translation>
    </message>
    <message>
        <source>Hollowing was cancelled; the models are as they were.</source>
        <translation>أُلغي التجويف؛ بقيت النماذج كما كانت.</translation>
    </message>
    <message>
        <source>Filling models</source>
        <translation>جارٍ ملء النماذج</translation>
    </message>
    <message>
        <source>Hollowing models</source>
        <translation>جارٍ تجويف النماذج</translation>
    </message>
    <message>
        <source>Hollowing left %1 edges of %2 open, where it could not close the surface: check the model before printing, or try another wall thickness.</source>
        <translation>ترك التجويف %1 من حواف %2 مفتوحة حيث تعذّر إغلاق السطح: افحص النموذج قبل الطباعة، أو جرّب سُمك جدار آخر.</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::HoneycombTool</name>
    <message>
        <source>Hollowing models into columns</source>
        <translation>جارٍ تجويف النماذج بأعمدة</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::InfoProvider</name>
    <message>
        <source>%1 models</source>
        <translation>النماذج: %1</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::LayoutTool</name>
    <message>
        <source>Not all models fit on the platform. The rest were put behind it.</source>
        <translation>لم تتسع المنصة لكل النماذج. وُضعت البقية خلفها.</translation>
    </message>
    <message>
        <source>Arranging models</source>
        <translation>جارٍ ترتيب النماذج</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::LetterTool</name>
    <message>
        <source>Type a text first.</source>
        <translation>اكتب نصًا أولًا.</translation>
    </message>
    <message>
        <source>Writing letters</source>
        <translation>جارٍ كتابة الحروف</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::ModelLoader</name>
    <message>
        <source>Loading models</source>
        <translation>جارٍ تحميل النماذج</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::PrinterController</name>
    <message>
        <source>Resin profiles</source>
        <translation>ملفات إعدادات الراتنج</translation>
    </message>
    <message>
        <source>Some stored printers or resin profiles are damaged. The file was kept as &quot;%1&quot;.</source>
        <translation>بعض الطابعات أو ملفات الراتنج المحفوظة تالفة. حُفظ الملف باسم «%1».</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>استيراد</translation>
    </message>
    <message>
        <source>The profile was imported for the printer &quot;%1&quot;.</source>
        <translation>استُورد ملف الإعدادات للطابعة «%1».</translation>
    </message>
    <message>
        <source>There is no resin profile in &quot;%1&quot;.</source>
        <translation>لا يوجد ملف إعدادات راتنج في «%1».</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>حفظ باسم</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>تصدير</translation>
    </message>
    <message>
        <source>Input can not be empty</source>
        <translation>لا يمكن ترك الحقل فارغًا</translation>
    </message>
    <message>
        <source>This name already exists</source>
        <translation>هذا الاسم موجود بالفعل</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::Project</name>
    <message>
        <source>Projects</source>
        <translation>المشاريع</translation>
    </message>
    <message>
        <source>Saving the project</source>
        <translation>جارٍ حفظ المشروع</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>حفظ المشروع</translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation>فتح مشروع</translation>
    </message>
    <message>
        <source>Opening the project</source>
        <translation>جارٍ فتح المشروع</translation>
    </message>
    <message>
        <source>The project&apos;s printer and resin were not taken over. %1</source>
        <translation>لم تُعتمد طابعة المشروع وراتنجه. %1</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::RepairCommand</name>
    <message>
        <source>Checking models</source>
        <translation>جارٍ فحص النماذج</translation>
    </message>
    <message>
        <source>Repairing models</source>
        <translation>جارٍ إصلاح النماذج</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::SliceFlow</name>
    <message>
        <source>No parameter configuration is selected</source>
        <translation>لم تُحدَّد أي إعدادات للمعلمات</translation>
    </message>
    <message>
        <source>Preparing models</source>
        <translation>جارٍ تحضير النماذج</translation>
    </message>
    <message>
        <source>Slicing</source>
        <translation>جارٍ التقطيع</translation>
    </message>
    <message>
        <source>Export to local</source>
        <translation>تصدير محلي</translation>
    </message>
    <message>
        <source>Slice files</source>
        <translation>ملفات الشرائح</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be used as a file name.</source>
        <translation>لا يمكن استخدام «%1» اسمًا لملف.</translation>
    </message>
    <message>
        <source>Saving a copy</source>
        <translation>جارٍ حفظ نسخة</translation>
    </message>
    <message>
        <source>What exceeds the printing platform will be cut off: %1. Continue?</source>
        <translation>سيُقص ما يتجاوز منصة الطباعة: %1. هل تريد المتابعة؟</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::SplitTool</name>
    <message>
        <source>Select one model to split.</source>
        <translation>حدّد نموذجًا واحدًا لتقسيمه.</translation>
    </message>
    <message>
        <source>Splitting a model</source>
        <translation>جارٍ تقسيم نموذج</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::SupportConfigController</name>
    <message>
        <source>Import support configurations</source>
        <translation>استيراد إعدادات الدعامات</translation>
    </message>
    <message>
        <source>Export support configuration</source>
        <translation>تصدير إعدادات الدعامات</translation>
    </message>
    <message>
        <source>Export all support configurations</source>
        <translation>تصدير جميع إعدادات الدعامات</translation>
    </message>
    <message>
        <source>The folder cannot be read, so the support configurations in it are not offered.</source>
        <translation>تتعذر قراءة المجلد، لذا لا تُعرض إعدادات الدعامات الموجودة فيه.</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::TcpPrinter</name>
    <message>
        <source>&quot;%1&quot; could not be sent to &quot;%2&quot;.</source>
        <translation>تعذّر إرسال «%1» إلى «%2».</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::ToolTips</name>
    <message>
        <source>Drag a model, or type its position.</source>
        <translation>اسحب نموذجًا أو اكتب موضعه.</translation>
    </message>
    <message>
        <source>Arrange all models on the platform.</source>
        <translation>ترتيب كل النماذج على المنصة.</translation>
    </message>
    <message>
        <source>Drill a hole through which resin can drain.</source>
        <translation>حفر ثقب يُصرَّف منه الراتنج.</translation>
    </message>
    <message>
        <source>Save resin by leaving only a wall.</source>
        <translation>توفير الراتنج بترك جدار فقط.</translation>
    </message>
    <message>
        <source>Cut a model in two.</source>
        <translation>قطع النموذج إلى جزأين.</translation>
    </message>
    <message>
        <source>Raise or sink a text on the surface.</source>
        <translation>إضافة نص بارز أو غائر على السطح.</translation>
    </message>
    <message>
        <source>Measure the distance between two points.</source>
        <translation>قياس المسافة بين نقطتين.</translation>
    </message>
    <message>
        <source>Turn a face of your choice down onto the platform.</source>
        <translation>قلب وجه تختاره إلى الأسفل على المنصة.</translation>
    </message>
    <message>
        <source>Fill a model with hollow columns.</source>
        <translation>ملء النموذج بأعمدة مجوفة.</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::TransferModel</name>
    <message>
        <source>The chosen printer is no longer ready. Nothing was sent.</source>
        <translation>لم تعد الطابعة المختارة جاهزة. لم يُرسل شيء.</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::WebSocketPrinter</name>
    <message>
        <source>The connection to &quot;%1&quot; was lost. Sending goes on when the printer is back.</source>
        <translation>انقطع الاتصال بـ«%1». سيتواصل الإرسال عند عودة الطابعة.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be sent to &quot;%2&quot;.</source>
        <translation>تعذّر إرسال «%1» إلى «%2».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; did not pass the check of &quot;%2&quot;.</source>
        <translation>لم يجتز الملف «%1» فحص الطابعة «%2».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has refused the command.</source>
        <translation>رفضت الطابعة «%1» الأمر.</translation>
    </message>
</context>
<context>
    <name>split</name>
    <message>
        <source>Split</source>
        <translation>تقسيم</translation>
    </message>
    <message>
        <source>Across</source>
        <translation>المحور</translation>
    </message>
    <message>
        <source>At</source>
        <translation>الموضع</translation>
    </message>
</context>
<context>
    <name>supportbay::SupportWorkFlow</name>
    <message>
        <source>The support points of %1 could not be saved, so its supports will not be printed. They come back when you return to the support step.</source>
        <translation>تعذّر حفظ نقاط دعامات %1، لذا لن تُطبع دعاماته. ستعود عند رجوعك إلى خطوة الدعامات.</translation>
    </message>
    <message>
        <source>The support points of %1 could not be saved.</source>
        <translation>تعذّر حفظ نقاط دعامات %1.</translation>
    </message>
</context>
<context>
    <name>zvkernel::AccountService</name>
    <message>
        <source>This edition has no cloud service.</source>
        <translation>لا تتضمن هذه النسخة خدمة سحابية.</translation>
    </message>
</context>
<context>
    <name>zvkernel::IoManager</name>
    <message>
        <source>Open</source>
        <translation>فتح</translation>
    </message>
    <message>
        <source>Models and projects</source>
        <translation>النماذج والمشاريع</translation>
    </message>
</context>
<context>
    <name>zvkernel::JobExecutor</name>
    <message>
        <source>There is not enough memory for this operation.</source>
        <translation>لا توجد ذاكرة كافية لهذه العملية.</translation>
    </message>
    <message>
        <source>The operation failed.</source>
        <translation>فشلت العملية.</translation>
    </message>
</context>
</TS>
