<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>AccountDlg</name>
    <message>
        <source>Account</source>
        <translation>Аккаунт</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Выйти</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Войти</translation>
    </message>
</context>
<context>
    <name>Actions</name>
    <message>
        <source>New Project</source>
        <translation>Новый проект</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>Сохранить проект</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Delete Model</source>
        <translation>Удалить модель</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Выделить все</translation>
    </message>
</context>
<context>
    <name>AdaptModelDlg</name>
    <message>
        <source>Tips</source>
        <translation>Внимание</translation>
    </message>
    <message>
        <source>The model is too large or too small, Scale to the fit size?</source>
        <translation>Модель слишком большая или слишком маленькая. Масштабировать до подходящего размера?</translation>
    </message>
    <message>
        <source>Delete model</source>
        <translation>Удалить модель</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Оставить как есть</translation>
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
        <translation>Добавить принтер</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Серия</translation>
    </message>
    <message>
        <source>Printer Name</source>
        <translation>Имя принтера</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Найти</translation>
    </message>
    <message>
        <source>No printer of this series has that name.</source>
        <translation>В этой серии нет принтера с таким именем.</translation>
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
        <translation>Дополнительные настройки поддержек</translation>
    </message>
    <message>
        <source>Cross Width</source>
        <translation>Ширина перекрестий</translation>
    </message>
    <message>
        <source>Cross Start Height</source>
        <translation>Высота начала перекрестий</translation>
    </message>
    <message>
        <source>Overhangs Only</source>
        <translation>Только нависания</translation>
    </message>
    <message>
        <source>Guide Plate Support</source>
        <translation>Поддержка с направляющей пластиной</translation>
    </message>
</context>
<context>
    <name>AutoUpdateDownloadDlg</name>
    <message>
        <source>Updated</source>
        <translation>обновлён</translation>
    </message>
    <message>
        <source>共</source>
        <translation>из </translation>
    </message>
    <message>
        <source>The download is complete and you can start the installation!</source>
        <translation>Загрузка завершена, можно начинать установку!</translation>
    </message>
    <message>
        <source>The download failed.</source>
        <translation>Не удалось загрузить обновление.</translation>
    </message>
    <message>
        <source>During the update, the software will be closed. Please wait for a moment and the software will automatically restart. Hot update will not delete user configurations.</source>
        <translation>Во время обновления программа будет закрыта. Подождите немного — она перезапустится автоматически. Обновление не удаляет пользовательские настройки.</translation>
    </message>
    <message>
        <source>After the download is complete, the update is automatically performed</source>
        <translation>После загрузки обновление будет установлено автоматически</translation>
    </message>
    <message>
        <source>Install and restart</source>
        <translation>Установить и перезапустить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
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
        <translation>Внимание</translation>
    </message>
</context>
<context>
    <name>CAboutUsDlg</name>
    <message>
        <source>About Us</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>aboutusdialog_webside</source>
        <translation>Сайт</translation>
    </message>
    <message>
        <source>aboutusdialog_email</source>
        <translation>Эл. почта</translation>
    </message>
    <message>
        <source>aboutusdialog_telephone</source>
        <translation>Телефон</translation>
    </message>
</context>
<context>
    <name>Clone</name>
    <message>
        <source>Clone</source>
        <translation>Клонировать</translation>
    </message>
    <message>
        <source>Copies</source>
        <translation>Копии</translation>
    </message>
</context>
<context>
    <name>CloudAndWifiDlg</name>
    <message>
        <source>Print Control</source>
        <translation>Управление печатью</translation>
    </message>
    <message>
        <source>Printer port</source>
        <translation>Порт принтера</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Обновить</translation>
    </message>
</context>
<context>
    <name>CloudPage</name>
    <message>
        <source>The default path for downloading models in Orvane Cloud.</source>
        <translation>Папка по умолчанию для загрузки моделей из Orvane Cloud.</translation>
    </message>
    <message>
        <source>Automatically log out when exiting the software</source>
        <translation>Выходить из аккаунта при закрытии программы</translation>
    </message>
</context>
<context>
    <name>CusPreferenceObject</name>
    <message>
        <source>Preferences</source>
        <translation>Настройки</translation>
    </message>
</context>
<context>
    <name>CustomDialogObject</name>
    <message>
        <source>Delete selected supports?</source>
        <translation>Удалить выбранные поддержки?</translation>
    </message>
</context>
<context>
    <name>DeleteSupportDlg</name>
    <message>
        <source>Delete Support?Support can&apos;t be restored</source>
        <translation>Удалить поддержки? Восстановить их будет нельзя.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>DeviceCard</name>
    <message>
        <source>Stop the print? It cannot be continued.</source>
        <translation>Остановить печать? Продолжить её будет нельзя.</translation>
    </message>
    <message>
        <source>Sending</source>
        <translation>Отправка</translation>
    </message>
    <message>
        <source>No file has been sent yet</source>
        <translation>Файлы ещё не отправлялись</translation>
    </message>
    <message>
        <source>Layer %1 of %2, %3 left</source>
        <translation>Слой %1 из %2, осталось %3</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Пуск</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
</context>
<context>
    <name>DeviceRow</name>
    <message>
        <source>Refresh</source>
        <translation>Обновить</translation>
    </message>
</context>
<context>
    <name>DeviceTable</name>
    <message>
        <source>IP address</source>
        <translation>IP-адрес</translation>
    </message>
    <message>
        <source>Printer Name</source>
        <translation>Имя принтера</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Обновить</translation>
    </message>
</context>
<context>
    <name>DialogContext</name>
    <message>
        <source>Rename</source>
        <translation>Переименовать</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Layer Thickness</source>
        <translation>Толщина слоя</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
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
        <translation>Загрузки</translation>
    </message>
</context>
<context>
    <name>EditMenu</name>
    <message>
        <source>Edit</source>
        <translation>Правка</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Снять выделение</translation>
    </message>
</context>
<context>
    <name>EmptySceneHint</name>
    <message>
        <source>Start with a model</source>
        <translation>Начните с модели</translation>
    </message>
    <message>
        <source>Drop STL files here, or open them.</source>
        <translation>Перетащите сюда файлы STL или откройте их.</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Открыть файл</translation>
    </message>
</context>
<context>
    <name>FileList</name>
    <message>
        <source>Nothing here yet</source>
        <translation>Здесь пока пусто</translation>
    </message>
</context>
<context>
    <name>FileMenu</name>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation>Открыть проект</translation>
    </message>
    <message>
        <source>Open Recent Files</source>
        <translation>Недавние файлы</translation>
    </message>
    <message>
        <source>Open Recent Projects</source>
        <translation>Недавние проекты</translation>
    </message>
    <message>
        <source>Save STL</source>
        <translation>Сохранить STL</translation>
    </message>
    <message>
        <source>Merge Export</source>
        <translation>Экспорт одним файлом</translation>
    </message>
    <message>
        <source>Respective Exports</source>
        <translation>Экспорт по отдельности</translation>
    </message>
    <message>
        <source>Save Project As</source>
        <translation>Сохранить проект как</translation>
    </message>
    <message>
        <source>Standard Model</source>
        <translation>Стандартная модель</translation>
    </message>
</context>
<context>
    <name>FlowButtons</name>
    <message>
        <source>Parameters have been changed. Do you want to save?</source>
        <translation>Параметры изменены. Сохранить их?</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далее</translation>
    </message>
    <message>
        <source>Send to Printer</source>
        <translation>Отправить на принтер</translation>
    </message>
    <message>
        <source>Export to local</source>
        <translation>Экспорт на диск</translation>
    </message>
    <message>
        <source>One piece print</source>
        <translation>Печать в один клик</translation>
    </message>
</context>
<context>
    <name>FolderView</name>
    <message>
        <source>No file manager could be started. The folder is:</source>
        <translation>Не удалось запустить файловый менеджер. Папка:</translation>
    </message>
</context>
<context>
    <name>HelpMenu</name>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Check Update</source>
        <translation>Проверить обновления</translation>
    </message>
    <message>
        <source>View Log</source>
        <translation>Журнал</translation>
    </message>
    <message>
        <source>Online Feedback</source>
        <translation>Обратная связь</translation>
    </message>
    <message>
        <source>User Manual</source>
        <translation>Руководство</translation>
    </message>
    <message>
        <source>About Us</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
</context>
<context>
    <name>HoneycombPanel</name>
    <message>
        <source>Honeycomb</source>
        <translation>Соты</translation>
    </message>
    <message>
        <source>Wall thickness</source>
        <translation>Толщина стенки</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>Точность</translation>
    </message>
    <message>
        <source>Higher is finer, and slower.</source>
        <translation>Чем выше, тем точнее и медленнее.</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Колонны</translation>
    </message>
    <message>
        <source>Hexagonal</source>
        <translation>Сотовые</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Квадратные</translation>
    </message>
    <message>
        <source>Column size</source>
        <translation>Размер колонны</translation>
    </message>
    <message>
        <source>Column gap</source>
        <translation>Зазор колонн</translation>
    </message>
    <message>
        <source>Columns up to the top</source>
        <translation>Колонны до верха</translation>
    </message>
    <message>
        <source>Column height</source>
        <translation>Высота колонн</translation>
    </message>
    <message>
        <source>Side holes</source>
        <translation>Боковые отверстия</translation>
    </message>
    <message>
        <source>Hole spacing</source>
        <translation>Шаг отверстий</translation>
    </message>
    <message>
        <source>Each hole is %1 mm across.</source>
        <translation>Диаметр каждого отверстия %1 мм.</translation>
    </message>
    <message>
        <source>Open bottom</source>
        <translation>Открытое дно</translation>
    </message>
    <message>
        <source>Hollow</source>
        <translation>Сделать полым</translation>
    </message>
</context>
<context>
    <name>ImportImageDlg</name>
    <message>
        <source>Import Image</source>
        <translation>Импорт изображения</translation>
    </message>
    <message>
        <source>Base Height</source>
        <translation>Высота основания</translation>
    </message>
    <message>
        <source>Maximum Height</source>
        <translation>Макс. высота</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Ширина</translation>
    </message>
    <message>
        <source>Relief</source>
        <translation>Рельеф</translation>
    </message>
    <message>
        <source>Lighter is higher</source>
        <translation>Светлое выше</translation>
    </message>
    <message>
        <source>Darker is higher</source>
        <translation>Тёмное выше</translation>
    </message>
    <message>
        <source>Smoothing</source>
        <translation>Сглаживание</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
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
        <translation>Принтер: </translation>
    </message>
    <message>
        <source>Total Floors: </source>
        <translation>Всего слоёв: </translation>
    </message>
    <message>
        <source>Model: </source>
        <translation>Модель: </translation>
    </message>
    <message>
        <source>Size: </source>
        <translation>Размер: </translation>
    </message>
    <message>
        <source>Project: </source>
        <translation>Проект: </translation>
    </message>
</context>
<context>
    <name>JobStatusBar</name>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>LayoutPanel</name>
    <message>
        <source>Auto Layout</source>
        <translation>Авторасстановка</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>Интервал</translation>
    </message>
    <message>
        <source>Margin</source>
        <translation>Отступ</translation>
    </message>
    <message>
        <source>Turn models to make room</source>
        <translation>Поворачивать модели для экономии места</translation>
    </message>
    <message>
        <source>Arrange all</source>
        <translation>Расставить все</translation>
    </message>
</context>
<context>
    <name>LcdUsageScale</name>
    <message>
        <source>LCD Usage time statistics</source>
        <translation>Статистика наработки LCD</translation>
    </message>
</context>
<context>
    <name>LeftToolBar</name>
    <message>
        <source>Library</source>
        <translation>Библиотека</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Перемещение</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Поворот</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Масштаб</translation>
    </message>
    <message>
        <source>Clone</source>
        <translation>Клонировать</translation>
    </message>
    <message>
        <source>Auto Layout</source>
        <translation>Авторасстановка</translation>
    </message>
</context>
<context>
    <name>LetteringPanel</name>
    <message>
        <source>Lettering</source>
        <translation>Надпись</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>Буквы</translation>
    </message>
    <message>
        <source>Raised</source>
        <translation>Выпуклые</translation>
    </message>
    <message>
        <source>Sunk</source>
        <translation>Вдавленные</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Высота</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>Глубина</translation>
    </message>
    <message>
        <source>Click on a model to place the text.</source>
        <translation>Щёлкните по модели, чтобы разместить текст.</translation>
    </message>
</context>
<context>
    <name>MainMenuBar</name>
    <message>
        <source>More</source>
        <translation>Ещё</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Open Local Folder</source>
        <translation>Открыть папку</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>сохранён</translation>
    </message>
    <message>
        <source>The openGL version is too low,which will affect the performance of some software.Please update the graphics card driver.</source>
        <translation>Версия OpenGL слишком старая, это снизит производительность некоторых функций. Обновите драйвер видеокарты.</translation>
    </message>
    <message>
        <source>The model exceeds the printing platform</source>
        <translation>Модель выходит за пределы платформы</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>The project has unsaved changes. Do you want to save it?</source>
        <translation>В проекте есть несохранённые изменения. Сохранить его?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Don&apos;t Save</source>
        <translation>Не сохранять</translation>
    </message>
    <message>
        <source>This is the latest version.</source>
        <translation>Это последняя версия.</translation>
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
        <translation>Сохранено</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>MessageSkipBtnDlg</name>
    <message>
        <source>Skip</source>
        <translation>Пропустить</translation>
    </message>
</context>
<context>
    <name>ModelHistoryDlg</name>
    <message>
        <source>Recent Models</source>
        <translation>Недавние модели</translation>
    </message>
    <message>
        <source>Models</source>
        <translation>Модели</translation>
    </message>
    <message>
        <source>Projects</source>
        <translation>Проекты</translation>
    </message>
    <message>
        <source>Find more models</source>
        <translation>Найти ещё модели</translation>
    </message>
</context>
<context>
    <name>ModelLibraryPopup</name>
    <message>
        <source>Library</source>
        <translation>Библиотека</translation>
    </message>
</context>
<context>
    <name>ModelList</name>
    <message>
        <source>Transparent</source>
        <translation>Прозрачность</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Скрыть</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Показать</translation>
    </message>
    <message>
        <source>No models yet</source>
        <translation>Моделей пока нет</translation>
    </message>
</context>
<context>
    <name>MousePage</name>
    <message>
        <source>Box Selection Model</source>
        <translation>Выделение моделей рамкой</translation>
    </message>
    <message>
        <source>Hold Left button</source>
        <translation>Удерживать левую кнопку</translation>
    </message>
    <message>
        <source>Move Platform</source>
        <translation>Сдвиг платформы</translation>
    </message>
    <message>
        <source>Hold Middle button</source>
        <translation>Удерживать среднюю кнопку</translation>
    </message>
    <message>
        <source>Zoom in and out</source>
        <translation>Приближение и отдаление</translation>
    </message>
    <message>
        <source>Scroll Middle button</source>
        <translation>Прокрутка колёсика</translation>
    </message>
    <message>
        <source>Rotate Platform</source>
        <translation>Вращение платформы</translation>
    </message>
    <message>
        <source>Hold Right button</source>
        <translation>Удерживать правую кнопку</translation>
    </message>
</context>
<context>
    <name>MovePanel</name>
    <message>
        <source>Move</source>
        <translation>Перемещение</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>По центру</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>На платформу</translation>
    </message>
</context>
<context>
    <name>NewProjectMessageDlg</name>
    <message>
        <source>A new project is about to be opened. Do you want to save the existing project before opening it?</source>
        <translation>Будет открыт новый проект. Сохранить текущий проект перед открытием?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
</context>
<context>
    <name>NoDevices</name>
    <message>
        <source>Looking for printers on your network...</source>
        <translation>Поиск принтеров в сети...</translation>
    </message>
    <message>
        <source>Printers of other models are hidden.</source>
        <translation>Принтеры других моделей скрыты.</translation>
    </message>
</context>
<context>
    <name>OnePicePrint</name>
    <message>
        <source>One Pice Print</source>
        <translation>Печать в один клик</translation>
    </message>
    <message>
        <source>The slice file was not saved.</source>
        <translation>Файл нарезки не сохранён.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Пуск</translation>
    </message>
</context>
<context>
    <name>PasswordField</name>
    <message>
        <source>password</source>
        <translation>пароль</translation>
    </message>
</context>
<context>
    <name>PathField</name>
    <message>
        <source>Please choose a file</source>
        <translation>Выберите файл</translation>
    </message>
</context>
<context>
    <name>PedestalDialog</name>
    <message>
        <source>Base Configure</source>
        <translation>Настройка основания</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Высота</translation>
    </message>
    <message>
        <source>Hole Location</source>
        <translation>Положение отверстия</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Автоматически</translation>
    </message>
    <message>
        <source>Open Up</source>
        <translation>Открыто вверх</translation>
    </message>
    <message>
        <source>Open Down</source>
        <translation>Открыто вниз</translation>
    </message>
    <message>
        <source>Executed</source>
        <translation>Применить</translation>
    </message>
</context>
<context>
    <name>PreferenceDlg</name>
    <message>
        <source>Shortcut</source>
        <translation>Клавиши</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Мышь</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Print Param</source>
        <translation>Параметры</translation>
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
        <translation>Профиль актуален</translation>
    </message>
    <message>
        <source>Profile updates success</source>
        <translation>Профиль обновлён</translation>
    </message>
    <message>
        <source>There are parameters available for update. Do you want to update them?</source>
        <translation>Доступны обновления параметров. Обновить их?</translation>
    </message>
    <message>
        <source>Printer Model</source>
        <translation>Модель принтера</translation>
    </message>
    <message>
        <source>Get Update</source>
        <translation>Получить обновление</translation>
    </message>
    <message>
        <source>Please log in to orvane cloud</source>
        <translation>Войдите в Orvane Cloud</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Export All</source>
        <translation>Экспортировать все</translation>
    </message>
</context>
<context>
    <name>PrinterCard</name>
    <message>
        <source>Added</source>
        <translation>Добавлен</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Разрешение</translation>
    </message>
    <message>
        <source>screen size: </source>
        <translation>размер экрана: </translation>
    </message>
</context>
<context>
    <name>PrinterController</name>
    <message>
        <source>The printer &quot;%1&quot; is not known.</source>
        <translation>Принтер «%1» неизвестен.</translation>
    </message>
</context>
<context>
    <name>PrinterList</name>
    <message>
        <source>Devices on the network</source>
        <translation>Устройства в сети</translation>
    </message>
    <message>
        <source>No device found</source>
        <translation>Устройства не найдены</translation>
    </message>
</context>
<context>
    <name>PrinterPanel</name>
    <message>
        <source>Import</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Resin config exported faild</source>
        <translation>Не удалось экспортировать настройки смолы</translation>
    </message>
    <message>
        <source>Resin config exported successfully</source>
        <translation>Настройки смолы экспортированы</translation>
    </message>
    <message>
        <source>All resin configs exported successfully</source>
        <translation>Все настройки смол экспортированы</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Принтер</translation>
    </message>
    <message>
        <source>Remove Printer</source>
        <translation>Удалить принтер</translation>
    </message>
    <message>
        <source>Add Printer</source>
        <translation>Добавить принтер</translation>
    </message>
    <message>
        <source>Model List</source>
        <translation>Список моделей</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Create Model</source>
        <translation>Создать модель</translation>
    </message>
    <message>
        <source>Delete Model</source>
        <translation>Удалить модель</translation>
    </message>
    <message>
        <source>Choose All</source>
        <translation>Выбрать все</translation>
    </message>
    <message>
        <source>Parameter Config</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>No parameter configuration is selected</source>
        <translation>Не выбрана конфигурация параметров</translation>
    </message>
    <message>
        <source>Resin Name</source>
        <translation>Смола</translation>
    </message>
    <message>
        <source>Layer Thickness</source>
        <translation>Толщина слоя</translation>
    </message>
    <message>
        <source>Support Name</source>
        <translation>Поддержки</translation>
    </message>
</context>
<context>
    <name>Project</name>
    <message>
        <source>The file cannot be read.</source>
        <translation>Не удаётся прочитать файл.</translation>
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
        <translation>Очистить историю</translation>
    </message>
</context>
<context>
    <name>RepairDlg</name>
    <message>
        <source>Model Repair</source>
        <translation>Исправление модели</translation>
    </message>
    <message>
        <source>Faces</source>
        <translation>Грани</translation>
    </message>
    <message>
        <source>Vertices</source>
        <translation>Вершины</translation>
    </message>
    <message>
        <source>Shells</source>
        <translation>Оболочки</translation>
    </message>
    <message>
        <source>Reversed faces</source>
        <translation>Перевёрнутые грани</translation>
    </message>
    <message>
        <source>Bad edges</source>
        <translation>Плохие рёбра</translation>
    </message>
    <message>
        <source>Holes</source>
        <translation>Дыры</translation>
    </message>
    <message>
        <source>Intersecting faces</source>
        <translation>Пересекающиеся грани</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>Исправить</translation>
    </message>
</context>
<context>
    <name>RepairMenu</name>
    <message>
        <source>Repair</source>
        <translation>Исправить</translation>
    </message>
    <message>
        <source>Add Base</source>
        <translation>Добавить основание</translation>
    </message>
    <message>
        <source>Model Repair</source>
        <translation>Исправление модели</translation>
    </message>
</context>
<context>
    <name>ResinParameters</name>
    <message>
        <source>Global settings</source>
        <translation>Общие настройки</translation>
    </message>
    <message>
        <source>Exposure Time</source>
        <translation>Время засветки</translation>
    </message>
    <message>
        <source>Rising Height</source>
        <translation>Высота подъёма</translation>
    </message>
    <message>
        <source>Motor Speed</source>
        <translation>Скорость мотора</translation>
    </message>
    <message>
        <source>Light-off Delay</source>
        <translation>Пауза после засветки</translation>
    </message>
    <message>
        <source>Bottom part</source>
        <translation>Нижние слои</translation>
    </message>
    <message>
        <source>Initial Exposure</source>
        <translation>Засветка нижних слоёв</translation>
    </message>
    <message>
        <source>Bottom Layer Count</source>
        <translation>Число нижних слоёв</translation>
    </message>
    <message>
        <source>Cushion layer</source>
        <translation>Переходные слои</translation>
    </message>
    <message>
        <source>Cushion layer height</source>
        <translation>Высота переходных слоёв</translation>
    </message>
    <message>
        <source>Cushion layer Motor Speed</source>
        <translation>Скорость мотора на переходных слоях</translation>
    </message>
    <message>
        <source>Cushion layer Turn off Delay</source>
        <translation>Пауза на переходных слоях</translation>
    </message>
    <message>
        <source>Advance settings</source>
        <translation>Дополнительно</translation>
    </message>
    <message>
        <source>X-axis Shrinkage Compensation</source>
        <translation>Компенсация усадки по X</translation>
    </message>
    <message>
        <source>Y-axis Shrinkage Compensation</source>
        <translation>Компенсация усадки по Y</translation>
    </message>
    <message>
        <source>Z-axis Shrinkage Compensation</source>
        <translation>Компенсация усадки по Z</translation>
    </message>
    <message>
        <source>XY-axis Contour Compensation</source>
        <translation>Компенсация контура по XY</translation>
    </message>
    <message>
        <source>Enable Z-axis Penetration Compensation</source>
        <translation>Включить компенсацию засветки по Z</translation>
    </message>
    <message>
        <source>Z-axis Penetration Compensation</source>
        <translation>Компенсация засветки по Z</translation>
    </message>
    <message>
        <source>Enable Anti-aliasing</source>
        <translation>Включить сглаживание</translation>
    </message>
    <message>
        <source>Gray Value Range</source>
        <translation>Диапазон оттенков серого</translation>
    </message>
    <message>
        <source>Image Blur</source>
        <translation>Размытие изображения</translation>
    </message>
    <message>
        <source>Image Blurred Pixels</source>
        <translation>Пикселей размытия</translation>
    </message>
    <message>
        <source>GPU Acceleration</source>
        <translation>Ускорение на GPU</translation>
    </message>
</context>
<context>
    <name>RotatePanel</name>
    <message>
        <source>Rotate</source>
        <translation>Поворот</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сброс</translation>
    </message>
</context>
<context>
    <name>SavePage</name>
    <message>
        <source>The default save path when exporting the model file</source>
        <translation>Папка по умолчанию для экспорта моделей</translation>
    </message>
    <message>
        <source>The default save path when exporting the slice file</source>
        <translation>Папка по умолчанию для экспорта файлов нарезки</translation>
    </message>
    <message>
        <source>Export the project file to the slice folder while exporting the slices.</source>
        <translation>При экспорте нарезки сохранять в её папку и файл проекта.</translation>
    </message>
</context>
<context>
    <name>ScalePanel</name>
    <message>
        <source>Scale</source>
        <translation>Масштаб</translation>
    </message>
    <message>
        <source>Keep proportions</source>
        <translation>Сохранять пропорции</translation>
    </message>
    <message>
        <source>Fit to platform</source>
        <translation>Вписать в платформу</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сброс</translation>
    </message>
</context>
<context>
    <name>SceneMenu</name>
    <message>
        <source>Choose all</source>
        <translation>Выделить все</translation>
    </message>
    <message>
        <source>Delete all</source>
        <translation>Удалить все</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Открыть файл</translation>
    </message>
    <message>
        <source>Recent Models</source>
        <translation>Недавние модели</translation>
    </message>
    <message>
        <source>View ISO</source>
        <translation>Изометрия</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Показать все</translation>
    </message>
</context>
<context>
    <name>SelectParameterDlg</name>
    <message>
        <source>Param select</source>
        <translation>Выбор параметров</translation>
    </message>
    <message>
        <source>Param name</source>
        <translation>Набор параметров</translation>
    </message>
    <message>
        <source>Deletes</source>
        <translation>Удалить профиль</translation>
    </message>
    <message>
        <source>Layer Thickness</source>
        <translation>Толщина слоя</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сброс</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <source>More Param</source>
        <translation>Ещё параметры</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далее</translation>
    </message>
</context>
<context>
    <name>SelectionMenu</name>
    <message>
        <source>Rotate</source>
        <translation>Поворот</translation>
    </message>
    <message>
        <source>Lay Flat</source>
        <translation>Положить гранью</translation>
    </message>
    <message>
        <source>Auto Layout</source>
        <translation>Авторасстановка</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Скрыть</translation>
    </message>
    <message>
        <source>Hide unselected</source>
        <translation>Скрыть невыделенные</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Показать все</translation>
    </message>
</context>
<context>
    <name>ShortcutPage</name>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>New Project</source>
        <translation>Новый проект</translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation>Открыть проект</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>Сохранить проект</translation>
    </message>
    <message>
        <source>Ctrl + Shlft + S</source>
        <translation>Ctrl + Shift + S</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Открыть файл</translation>
    </message>
    <message>
        <source>Save Model</source>
        <translation>Сохранить модель</translation>
    </message>
    <message>
        <source>Recent Models</source>
        <translation>Недавние модели</translation>
    </message>
    <message>
        <source>Model Library</source>
        <translation>Библиотека моделей</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>Функции</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Перемещение</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Поворот</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Масштаб</translation>
    </message>
    <message>
        <source>Clone</source>
        <translation>Клонировать</translation>
    </message>
    <message>
        <source>Auto Layout</source>
        <translation>Авторасстановка</translation>
    </message>
    <message>
        <source>Lay Flat</source>
        <translation>Положить гранью</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Отражение</translation>
    </message>
    <message>
        <source>Easy-to-use</source>
        <translation>Полезные</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>По центру</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>На платформу</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Move selected models X positive</source>
        <translation>Сдвинуть выделенные модели по X+</translation>
    </message>
    <message>
        <source>Move selected models X negative</source>
        <translation>Сдвинуть выделенные модели по X−</translation>
    </message>
    <message>
        <source>Move selected models Y positive</source>
        <translation>Сдвинуть выделенные модели по Y+</translation>
    </message>
    <message>
        <source>Move selected models Y negative</source>
        <translation>Сдвинуть выделенные модели по Y−</translation>
    </message>
    <message>
        <source>Rotate model CW on Z-axis.</source>
        <translation>Повернуть модель по часовой вокруг Z.</translation>
    </message>
    <message>
        <source>Rotate model CCW on Z-axis.</source>
        <translation>Повернуть модель против часовой вокруг Z.</translation>
    </message>
    <message>
        <source>Rotate model CW on X-axis.</source>
        <translation>Повернуть модель по часовой вокруг X.</translation>
    </message>
    <message>
        <source>Rotate model CCW on X-axis.</source>
        <translation>Повернуть модель против часовой вокруг X.</translation>
    </message>
    <message>
        <source>Rotate model CW on Y-axis.</source>
        <translation>Повернуть модель по часовой вокруг Y.</translation>
    </message>
    <message>
        <source>Rotate model CCW on Y-axis.</source>
        <translation>Повернуть модель против часовой вокруг Y.</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Views</source>
        <translation>Виды</translation>
    </message>
    <message>
        <source>View ISO</source>
        <translation>Изометрия</translation>
    </message>
    <message>
        <source>View Top</source>
        <translation>Вид сверху</translation>
    </message>
    <message>
        <source>View Bottom</source>
        <translation>Вид снизу</translation>
    </message>
    <message>
        <source>View Left</source>
        <translation>Вид слева</translation>
    </message>
    <message>
        <source>View Right</source>
        <translation>Вид справа</translation>
    </message>
    <message>
        <source>View Front</source>
        <translation>Вид спереди</translation>
    </message>
    <message>
        <source>View Back</source>
        <translation>Вид сзади</translation>
    </message>
    <message>
        <source>2D section Upward</source>
        <translation>2D-срез вверх</translation>
    </message>
    <message>
        <source>2D section Downward</source>
        <translation>2D-срез вниз</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Приблизить</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Отдалить</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Правка</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Select All Models</source>
        <translation>Выделить все модели</translation>
    </message>
    <message>
        <source>Select/Deselect Model</source>
        <translation>Выделить/снять выделение</translation>
    </message>
    <message>
        <source>Ctrl + 左键</source>
        <translation>Ctrl + левая кнопка</translation>
    </message>
</context>
<context>
    <name>SliceFlow</name>
    <message>
        <source>There is nothing to print on the platform.</source>
        <translation>На платформе нечего печатать.</translation>
    </message>
    <message>
        <source>Slicing could not be started.</source>
        <translation>Не удалось начать нарезку.</translation>
    </message>
</context>
<context>
    <name>SliceTransDlg</name>
    <message>
        <source>Printer Management</source>
        <translation>Управление принтерами</translation>
    </message>
    <message>
        <source>Slice file name</source>
        <translation>Имя файла нарезки</translation>
    </message>
    <message>
        <source>   Ip Address</source>
        <translation>   IP-адрес</translation>
    </message>
    <message>
        <source>Only the device of the current model is displayed</source>
        <translation>Показаны только устройства текущей модели</translation>
    </message>
    <message>
        <source>Slice files saved as</source>
        <translation>Сохранить копию файла нарезки в</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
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
        <translation>Выбор параметров</translation>
    </message>
    <message>
        <source>Auto Layout....</source>
        <translation>Авторасстановка...</translation>
    </message>
    <message>
        <source>Slice....</source>
        <translation>Нарезка...</translation>
    </message>
    <message>
        <source>Select Param....</source>
        <translation>Выбор параметров...</translation>
    </message>
    <message>
        <source>Add Support....</source>
        <translation>Добавление поддержек...</translation>
    </message>
    <message>
        <source>Exporter....</source>
        <translation>Экспорт...</translation>
    </message>
    <message>
        <source>Exporter Complete!</source>
        <translation>Экспорт завершён!</translation>
    </message>
</context>
<context>
    <name>StandardModels</name>
    <message>
        <source>Cube</source>
        <translation>Куб</translation>
    </message>
    <message>
        <source>Sphere</source>
        <translation>Сфера</translation>
    </message>
    <message>
        <source>Cylinder</source>
        <translation>Цилиндр</translation>
    </message>
    <message>
        <source>Cone</source>
        <translation>Конус</translation>
    </message>
    <message>
        <source>Tube</source>
        <translation>Труба</translation>
    </message>
    <message>
        <source>Torus</source>
        <translation>Тор</translation>
    </message>
</context>
<context>
    <name>StateLabel</name>
    <message>
        <source>Free</source>
        <translation>Свободен</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Transmission Stopped</source>
        <translation>Передача остановлена</translation>
    </message>
    <message>
        <source>Sending</source>
        <translation>Отправка</translation>
    </message>
    <message>
        <source>Send Complete</source>
        <translation>Передача завершена</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Pausing...</source>
        <translation>Приостановка...</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Остановлено</translation>
    </message>
    <message>
        <source>Stopping...</source>
        <translation>Остановка...</translation>
    </message>
    <message>
        <source>Print Completed</source>
        <translation>Печать завершена</translation>
    </message>
    <message>
        <source>Password error</source>
        <translation>Неверный пароль</translation>
    </message>
    <message>
        <source>Device is busy</source>
        <translation>Устройство занято</translation>
    </message>
    <message>
        <source>Transmission is busy, please try again later!</source>
        <translation>Передача занята, попробуйте позже!</translation>
    </message>
    <message>
        <source>Verificating</source>
        <translation>Проверка</translation>
    </message>
    <message>
        <source>Verification Failed</source>
        <translation>Проверка не пройдена</translation>
    </message>
    <message>
        <source>Print Failed</source>
        <translation>Ошибка печати</translation>
    </message>
    <message>
        <source>Starting...</source>
        <translation>Запуск...</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Нет связи</translation>
    </message>
    <message>
        <source>Unknown Error</source>
        <translation>Неизвестная ошибка</translation>
    </message>
    <message>
        <source>Password required</source>
        <translation>Требуется пароль</translation>
    </message>
</context>
<context>
    <name>StatusMessage</name>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>StlFile</name>
    <message>
        <source>The file cannot be read.</source>
        <translation>Не удаётся прочитать файл.</translation>
    </message>
    <message>
        <source>The file is damaged or is not an STL file.</source>
        <translation>Файл повреждён или не является файлом STL.</translation>
    </message>
    <message>
        <source>The file holds no triangles.</source>
        <translation>В файле нет треугольников.</translation>
    </message>
</context>
<context>
    <name>SupportPanel</name>
    <message>
        <source>This operation will delete the support.Do you want to continue?</source>
        <translation>Эта операция удалит поддержки. Продолжить?</translation>
    </message>
    <message>
        <source>Support config exported successfully</source>
        <translation>Настройки поддержек экспортированы</translation>
    </message>
    <message>
        <source>All support configs exported successfully</source>
        <translation>Все настройки поддержек экспортированы</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Поддержки</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Дополнительно</translation>
    </message>
    <message>
        <source>Support Config</source>
        <translation>Профиль</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Delete current support configuration?</source>
        <translation>Удалить текущие настройки поддержек?</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Переименовать</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сброс</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>ExportAll</source>
        <translation>Экспорт всех</translation>
    </message>
    <message>
        <source>Height from Platform</source>
        <translation>Высота над платформой</translation>
    </message>
    <message>
        <source>Touch Tip Distance</source>
        <translation>Отступ от кончика</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Угол</translation>
    </message>
    <message>
        <source>Add Base</source>
        <translation>Добавить основание</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Верх</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Центр</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Низ</translation>
    </message>
    <message>
        <source>Base</source>
        <translation>Основа</translation>
    </message>
    <message>
        <source>Top Shape</source>
        <translation>Форма верха</translation>
    </message>
    <message>
        <source>Cone</source>
        <translation>Конус</translation>
    </message>
    <message>
        <source>Upper Diameter</source>
        <translation>Верхний диаметр</translation>
    </message>
    <message>
        <source>Lower Diameter</source>
        <translation>Нижний диаметр</translation>
    </message>
    <message>
        <source>Top Length</source>
        <translation>Длина верха</translation>
    </message>
    <message>
        <source>Contact Shape</source>
        <translation>Форма контакта</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Sphere</source>
        <translation>Сфера</translation>
    </message>
    <message>
        <source>Contact Diameter</source>
        <translation>Диаметр контакта</translation>
    </message>
    <message>
        <source>Contact Depth</source>
        <translation>Глубина контакта</translation>
    </message>
    <message>
        <source>Middle Shape</source>
        <translation>Форма середины</translation>
    </message>
    <message>
        <source>Cylinder</source>
        <translation>Цилиндр</translation>
    </message>
    <message>
        <source>Middle Diameter</source>
        <translation>Диаметр середины</translation>
    </message>
    <message>
        <source>Small Pillar Shape</source>
        <translation>Форма тонкой опоры</translation>
    </message>
    <message>
        <source>Prism</source>
        <translation>Призма</translation>
    </message>
    <message>
        <source>Small Pillar Diameter</source>
        <translation>Диаметр тонкой опоры</translation>
    </message>
    <message>
        <source>Bottom Shape</source>
        <translation>Форма низа</translation>
    </message>
    <message>
        <source>Cube</source>
        <translation>Куб</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Толщина</translation>
    </message>
    <message>
        <source>Base Shape</source>
        <translation>Форма основы</translation>
    </message>
    <message>
        <source>Skate</source>
        <translation>Полозья</translation>
    </message>
    <message>
        <source>Base Scale</source>
        <translation>Масштаб основы</translation>
    </message>
    <message>
        <source>Auto Support</source>
        <translation>Автоподдержки</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Удалить все</translation>
    </message>
    <message>
        <source>Manual Support</source>
        <translation>Ручные поддержки</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Готово</translation>
    </message>
</context>
<context>
    <name>ToolHint</name>
    <message>
        <source>Mirror along</source>
        <translation>Отразить по оси</translation>
    </message>
    <message>
        <source>Select a model first.</source>
        <translation>Сначала выберите модель.</translation>
    </message>
</context>
<context>
    <name>ToolPanel</name>
    <message>
        <source>Select a model first.</source>
        <translation>Сначала выберите модель.</translation>
    </message>
</context>
<context>
    <name>TopToolBar</name>
    <message>
        <source>Hole</source>
        <translation>Отверстие</translation>
    </message>
    <message>
        <source>Hollow part</source>
        <translation>Полость</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Разрезать</translation>
    </message>
    <message>
        <source>Lettering</source>
        <translation>Надпись</translation>
    </message>
    <message>
        <source>Ranging</source>
        <translation>Измерение</translation>
    </message>
    <message>
        <source>Lay Flat</source>
        <translation>Уложить</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Отражение</translation>
    </message>
    <message>
        <source>Honeycomb</source>
        <translation>Соты</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Recent Models</source>
        <translation>Недавние</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source> (Ctrl+Z))</source>
        <translation> (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Print Control</source>
        <translation>Пульт печати</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Загрузки</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Аккаунт</translation>
    </message>
</context>
<context>
    <name>UpdateDlg</name>
    <message>
        <source>Release Notes</source>
        <translation>Список изменений</translation>
    </message>
    <message>
        <source>Check for updates when the software starts.</source>
        <translation>Проверять обновления при запуске программы.</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Пропустить</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Загрузить</translation>
    </message>
</context>
<context>
    <name>UploadFinishedNoteDlg</name>
    <message>
        <source>Update completed</source>
        <translation>Обновление завершено</translation>
    </message>
    <message>
        <source>The version upgrade is completed, thank you for your continued support!</source>
        <translation>Обновление версии завершено. Спасибо, что остаётесь с нами!</translation>
    </message>
    <message>
        <source>Release Notes</source>
        <translation>Список изменений</translation>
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
        <translation>Не удалось записать «%1». Папка может быть только для чтения, или диск заполнен.</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot;. %2</source>
        <translation>Не удалось открыть «%1». %2</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>Не удаётся прочитать файл.</translation>
    </message>
    <message>
        <source>The file is damaged or of another kind.</source>
        <translation>Файл повреждён или имеет другой тип.</translation>
    </message>
</context>
<context>
    <name>VestaBox</name>
    <message>
        <source>offical_introduction</source>
        <translation>Слайсер для фотополимерных 3D-принтеров: расставьте модели, сделайте их полыми, добавьте поддержки, нарежьте и отправьте на принтер.</translation>
    </message>
    <message>
        <source>offical_legal_notice</source>
        <translation>Создано с помощью Qt, используемой на условиях GNU Lesser General Public License версии 3.</translation>
    </message>
</context>
<context>
    <name>ViewButtons</name>
    <message>
        <source>View ISO</source>
        <translation>Изометрия</translation>
    </message>
    <message>
        <source>Perspective View</source>
        <translation>Перспектива</translation>
    </message>
    <message>
        <source>Orthogonal View</source>
        <translation>Ортогональный вид</translation>
    </message>
</context>
<context>
    <name>ViewCube</name>
    <message>
        <source>Top</source>
        <translation>Сверху</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Снизу</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Слева</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Справа</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Спереди</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Сзади</translation>
    </message>
</context>
<context>
    <name>ViewMenu</name>
    <message>
        <source>ShowModelFace</source>
        <translation>Грани</translation>
    </message>
    <message>
        <source>ShowModelLine</source>
        <translation>Рёбра</translation>
    </message>
    <message>
        <source>ShowModelFaceLine</source>
        <translation>Грани и рёбра</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Вид</translation>
    </message>
</context>
<context>
    <name>WorkFlowBar</name>
    <message>
        <source>Prepare</source>
        <translation>Подготовка</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Supports</source>
        <translation>Поддержки</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Расстановка</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
</context>
<context>
    <name>hollowPanel</name>
    <message>
        <source>Hollow part</source>
        <translation>Полость</translation>
    </message>
    <message>
        <source>Wall thickness</source>
        <translation>Толщина стенки</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>Точность</translation>
    </message>
    <message>
        <source>Higher is finer, and slower.</source>
        <translation>Чем выше, тем точнее и медленнее.</translation>
    </message>
    <message>
        <source>Infill</source>
        <translation>Заполнение</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Cross pillars</source>
        <translation>Крестовые опоры</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Плотность</translation>
    </message>
    <message>
        <source>Open bottom</source>
        <translation>Открытое дно</translation>
    </message>
    <message>
        <source>Hollow</source>
        <translation>Сделать полым</translation>
    </message>
    <message>
        <source>Fill solid</source>
        <translation>Заполнить</translation>
    </message>
</context>
<context>
    <name>info</name>
    <message>
        <source>Hole</source>
        <translation>Отверстие</translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation>Диаметр</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>Глубина</translation>
    </message>
    <message>
        <source>Click on a model to drill a hole into it.</source>
        <translation>Щёлкните по модели, чтобы просверлить в ней отверстие.</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::BaseCommand</name>
    <message>
        <source>Adding a base</source>
        <translation>Добавление основания</translation>
    </message>
    <message>
        <source>The cavity of %1 is now closed and would trap resin: drill a drain hole with &quot;Hole&quot;.</source>
        <translation>Полость модели %1 теперь закрыта и задержит смолу: просверлите дренажное отверстие инструментом «Отверстие».</translation>
    </message>
    <message>
        <source>Adding a base was cancelled; the models are as they were.</source>
        <translation>Добавление основания отменено; модели остались прежними.</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::Commands</name>
    <message>
        <source>Save STL</source>
        <translation>Сохранить STL</translation>
    </message>
    <message>
        <source>Saving models</source>
        <translation>Сохранение моделей</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::ConfigurationManager</name>
    <message>
        <source>The support settings could not be written to &quot;%1&quot;.</source>
        <translation>Не удалось записать настройки поддержек в «%1».</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::DLPSupportOp</name>
    <message>
        <source>Click the model to add a support. Press E to move supports.</source>
        <translation>Щёлкните по модели, чтобы добавить поддержку. Нажмите E, чтобы перемещать поддержки.</translation>
    </message>
    <message>
        <source>Click a support to delete it, or drag a rectangle and press Delete.</source>
        <translation>Щёлкните по поддержке, чтобы удалить её, или выделите рамкой и нажмите Delete.</translation>
    </message>
    <message>
        <source>Drag a support by its tip to move it.</source>
        <translation>Перетащите поддержку за кончик, чтобы переместить её.</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::DistanceTool</name>
    <message>
        <source>Click two points to measure the distance between them</source>
        <translation>Щёлкните по двум точкам, чтобы измерить расстояние между ними</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::DrillTool</name>
    <message>
        <source>Drilling a hole</source>
        <translation>Сверление отверстия</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::FlattenTool</name>
    <message>
        <source>Click the face that is to lie on the platform</source>
        <translation>Щёлкните по грани, которая должна лечь на платформу</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::HollowTool</name>
    <message>
        <source>The cavity of %1 is closed and would trap resin: drill a drain hole with &quot;Hole&quot;.</source>
        <translation>Полость модели %1 закрыта и задержит смолу: просверлите дренажное отверстие инструментом «Отверстие».</translation>
    </message>
    <message>
        <source>Hollowing was cancelled; the models are as they were.</source>
        <translation>Создание полости отменено; модели остались прежними.</translation>
    </message>
    <message>
        <source>Filling models</source>
        <translation>Заполнение моделей</translation>
    </message>
    <message>
        <source>Hollowing models</source>
        <translation>Создание полости</translation>
    </message>
    <message>
        <source>Hollowing left %1 edges of %2 open, where it could not close the surface: check the model before printing, or try another wall thickness.</source>
        <translation>При создании полости не удалось закрыть поверхность модели %2; открытых рёбер: %1. Проверьте модель перед печатью или попробуйте другую толщину стенки.</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::HoneycombTool</name>
    <message>
        <source>Hollowing models into columns</source>
        <translation>Создание полости с колоннами</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::InfoProvider</name>
    <message>
        <source>%1 models</source>
        <translation>Моделей: %1</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::LayoutTool</name>
    <message>
        <source>Not all models fit on the platform. The rest were put behind it.</source>
        <translation>Не все модели поместились на платформе. Остальные размещены за ней.</translation>
    </message>
    <message>
        <source>Arranging models</source>
        <translation>Расстановка моделей</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::LetterTool</name>
    <message>
        <source>Type a text first.</source>
        <translation>Сначала введите текст.</translation>
    </message>
    <message>
        <source>Writing letters</source>
        <translation>Создание надписи</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::ModelLoader</name>
    <message>
        <source>Loading models</source>
        <translation>Загрузка моделей</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::PrinterController</name>
    <message>
        <source>Resin profiles</source>
        <translation>Профили смол</translation>
    </message>
    <message>
        <source>Some stored printers or resin profiles are damaged. The file was kept as &quot;%1&quot;.</source>
        <translation>Некоторые сохранённые принтеры или профили смол повреждены. Файл сохранён как «%1».</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>The profile was imported for the printer &quot;%1&quot;.</source>
        <translation>Профиль импортирован для принтера «%1».</translation>
    </message>
    <message>
        <source>There is no resin profile in &quot;%1&quot;.</source>
        <translation>В «%1» нет профиля смолы.</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Input can not be empty</source>
        <translation>Поле не может быть пустым</translation>
    </message>
    <message>
        <source>This name already exists</source>
        <translation>Такое имя уже есть</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::Project</name>
    <message>
        <source>Projects</source>
        <translation>Проекты</translation>
    </message>
    <message>
        <source>Saving the project</source>
        <translation>Сохранение проекта</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>Сохранить проект</translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation>Открыть проект</translation>
    </message>
    <message>
        <source>Opening the project</source>
        <translation>Открытие проекта</translation>
    </message>
    <message>
        <source>The project&apos;s printer and resin were not taken over. %1</source>
        <translation>Принтер и смола проекта не были перенесены. %1</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::RepairCommand</name>
    <message>
        <source>Checking models</source>
        <translation>Проверка моделей</translation>
    </message>
    <message>
        <source>Repairing models</source>
        <translation>Исправление моделей</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::SliceFlow</name>
    <message>
        <source>No parameter configuration is selected</source>
        <translation>Не выбрана конфигурация параметров</translation>
    </message>
    <message>
        <source>Preparing models</source>
        <translation>Подготовка моделей</translation>
    </message>
    <message>
        <source>Slicing</source>
        <translation>Нарезка</translation>
    </message>
    <message>
        <source>Export to local</source>
        <translation>Экспорт на диск</translation>
    </message>
    <message>
        <source>Slice files</source>
        <translation>Файлы нарезки</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be used as a file name.</source>
        <translation>«%1» нельзя использовать как имя файла.</translation>
    </message>
    <message>
        <source>Saving a copy</source>
        <translation>Сохранение копии</translation>
    </message>
    <message>
        <source>What exceeds the printing platform will be cut off: %1. Continue?</source>
        <translation>Всё, что выходит за пределы платформы, будет обрезано: %1. Продолжить?</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::SplitTool</name>
    <message>
        <source>Select one model to split.</source>
        <translation>Выберите одну модель для разрезания.</translation>
    </message>
    <message>
        <source>Splitting a model</source>
        <translation>Разрезание модели</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::SupportConfigController</name>
    <message>
        <source>Import support configurations</source>
        <translation>Импорт настроек поддержек</translation>
    </message>
    <message>
        <source>Export support configuration</source>
        <translation>Экспорт настроек поддержек</translation>
    </message>
    <message>
        <source>Export all support configurations</source>
        <translation>Экспорт всех настроек поддержек</translation>
    </message>
    <message>
        <source>The folder cannot be read, so the support configurations in it are not offered.</source>
        <translation>Не удаётся прочитать папку, поэтому находящиеся в ней настройки поддержек недоступны.</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::TcpPrinter</name>
    <message>
        <source>&quot;%1&quot; could not be sent to &quot;%2&quot;.</source>
        <translation>Не удалось отправить «%1» на «%2».</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::ToolTips</name>
    <message>
        <source>Drag a model, or type its position.</source>
        <translation>Перетащите модель или введите её положение.</translation>
    </message>
    <message>
        <source>Arrange all models on the platform.</source>
        <translation>Расставить все модели на платформе.</translation>
    </message>
    <message>
        <source>Drill a hole through which resin can drain.</source>
        <translation>Просверлить отверстие для стока смолы.</translation>
    </message>
    <message>
        <source>Save resin by leaving only a wall.</source>
        <translation>Сэкономить смолу, оставив только стенку.</translation>
    </message>
    <message>
        <source>Cut a model in two.</source>
        <translation>Разрезать модель на две части.</translation>
    </message>
    <message>
        <source>Raise or sink a text on the surface.</source>
        <translation>Выдавить или вдавить текст на поверхности.</translation>
    </message>
    <message>
        <source>Measure the distance between two points.</source>
        <translation>Измерить расстояние между двумя точками.</translation>
    </message>
    <message>
        <source>Turn a face of your choice down onto the platform.</source>
        <translation>Повернуть выбранную грань вниз, на платформу.</translation>
    </message>
    <message>
        <source>Fill a model with hollow columns.</source>
        <translation>Заполнить модель полыми колоннами.</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::TransferModel</name>
    <message>
        <source>The chosen printer is no longer ready. Nothing was sent.</source>
        <translation>Выбранный принтер больше не готов. Ничего не отправлено.</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::WebSocketPrinter</name>
    <message>
        <source>The connection to &quot;%1&quot; was lost. Sending goes on when the printer is back.</source>
        <translation>Связь с «%1» потеряна. Отправка продолжится, когда принтер вернётся.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be sent to &quot;%2&quot;.</source>
        <translation>Не удалось отправить «%1» на «%2».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; did not pass the check of &quot;%2&quot;.</source>
        <translation>Файл «%1» не прошёл проверку принтера «%2».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has refused the command.</source>
        <translation>Принтер «%1» отклонил команду.</translation>
    </message>
</context>
<context>
    <name>split</name>
    <message>
        <source>Split</source>
        <translation>Разрезать</translation>
    </message>
    <message>
        <source>Across</source>
        <translation>Ось</translation>
    </message>
    <message>
        <source>At</source>
        <translation>Положение</translation>
    </message>
</context>
<context>
    <name>supportbay::SupportWorkFlow</name>
    <message>
        <source>The support points of %1 could not be saved, so its supports will not be printed. They come back when you return to the support step.</source>
        <translation>Не удалось сохранить точки поддержек модели %1, поэтому её поддержки не будут напечатаны. Они вернутся, когда вы вернётесь к шагу поддержек.</translation>
    </message>
    <message>
        <source>The support points of %1 could not be saved.</source>
        <translation>Не удалось сохранить точки поддержек модели %1.</translation>
    </message>
</context>
<context>
    <name>zvkernel::AccountService</name>
    <message>
        <source>This edition has no cloud service.</source>
        <translation>В этой редакции нет облачного сервиса.</translation>
    </message>
</context>
<context>
    <name>zvkernel::IoManager</name>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Models and projects</source>
        <translation>Модели и проекты</translation>
    </message>
</context>
<context>
    <name>zvkernel::JobExecutor</name>
    <message>
        <source>There is not enough memory for this operation.</source>
        <translation>Недостаточно памяти для этой операции.</translation>
    </message>
    <message>
        <source>The operation failed.</source>
        <translation>Операция не удалась.</translation>
    </message>
</context>
</TS>
