<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AccountDlg</name>
    <message>
        <source>Account</source>
        <translation>Cuenta</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Cerrar sesión</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Iniciar sesión</translation>
    </message>
</context>
<context>
    <name>Actions</name>
    <message>
        <source>New Project</source>
        <translation>Nuevo proyecto</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>Guardar proyecto</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Delete Model</source>
        <translation>Eliminar modelo</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
</context>
<context>
    <name>AdaptModelDlg</name>
    <message>
        <source>Tips</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>The model is too large or too small, Scale to the fit size?</source>
        <translation>El modelo es demasiado grande o demasiado pequeño. ¿Escalarlo a un tamaño adecuado?</translation>
    </message>
    <message>
        <source>Delete model</source>
        <translation>Eliminar modelo</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>AddPrinterDlg</name>
    <message>
        <source>Add Printer</source>
        <translation>Añadir impresora</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Serie</translation>
    </message>
    <message>
        <source>Printer Name</source>
        <translation>Nombre de la impresora</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>No printer of this series has that name.</source>
        <translation>Ninguna impresora de esta serie tiene ese nombre.</translation>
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
        <translation>Ajustes avanzados de soportes</translation>
    </message>
    <message>
        <source>Cross Width</source>
        <translation>Anchura de los refuerzos</translation>
    </message>
    <message>
        <source>Cross Start Height</source>
        <translation>Altura inicial de los refuerzos</translation>
    </message>
    <message>
        <source>Overhangs Only</source>
        <translation>Solo voladizos</translation>
    </message>
    <message>
        <source>Guide Plate Support</source>
        <translation>Soportes de placa guía</translation>
    </message>
</context>
<context>
    <name>AutoUpdateDownloadDlg</name>
    <message>
        <source>Updated</source>
        <translation>Actualización</translation>
    </message>
    <message>
        <source>共</source>
        <translation>total </translation>
    </message>
    <message>
        <source>The download is complete and you can start the installation!</source>
        <translation>La descarga ha terminado; ya puede iniciar la instalación.</translation>
    </message>
    <message>
        <source>The download failed.</source>
        <translation>La descarga ha fallado.</translation>
    </message>
    <message>
        <source>During the update, the software will be closed. Please wait for a moment and the software will automatically restart. Hot update will not delete user configurations.</source>
        <translation>Durante la actualización el programa se cerrará. Espere un momento: se reiniciará automáticamente. La actualización no borra su configuración.</translation>
    </message>
    <message>
        <source>After the download is complete, the update is automatically performed</source>
        <translation>Instalar la actualización automáticamente al terminar la descarga</translation>
    </message>
    <message>
        <source>Install and restart</source>
        <translation>Instalar y reiniciar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>the program&apos;s name, then the word Updated</comment>
        <translation>%2 de %1</translation>
    </message>
</context>
<context>
    <name>BasicMessageDialog</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Aviso</translation>
    </message>
</context>
<context>
    <name>CAboutUsDlg</name>
    <message>
        <source>About Us</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>aboutusdialog_webside</source>
        <translation>Sitio web</translation>
    </message>
    <message>
        <source>aboutusdialog_email</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <source>aboutusdialog_telephone</source>
        <translation>Teléfono</translation>
    </message>
</context>
<context>
    <name>Clone</name>
    <message>
        <source>Clone</source>
        <translation>Clonar</translation>
    </message>
    <message>
        <source>Copies</source>
        <translation>Copias</translation>
    </message>
</context>
<context>
    <name>CloudAndWifiDlg</name>
    <message>
        <source>Print Control</source>
        <translation>Control de impresión</translation>
    </message>
    <message>
        <source>Printer port</source>
        <translation>Puerto de la impresora</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
</context>
<context>
    <name>CloudPage</name>
    <message>
        <source>The default path for downloading models in Orvane Cloud.</source>
        <translation>Carpeta predeterminada para los modelos descargados de Orvane Cloud.</translation>
    </message>
    <message>
        <source>Automatically log out when exiting the software</source>
        <translation>Cerrar sesión automáticamente al salir del programa</translation>
    </message>
</context>
<context>
    <name>CusPreferenceObject</name>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
</context>
<context>
    <name>CustomDialogObject</name>
    <message>
        <source>Delete selected supports?</source>
        <translation>¿Eliminar los soportes seleccionados?</translation>
    </message>
</context>
<context>
    <name>DeleteSupportDlg</name>
    <message>
        <source>Delete Support?Support can&apos;t be restored</source>
        <translation>¿Eliminar los soportes? No se podrán recuperar.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>DeviceCard</name>
    <message>
        <source>Stop the print? It cannot be continued.</source>
        <translation>¿Detener la impresión? No se podrá reanudar.</translation>
    </message>
    <message>
        <source>Sending</source>
        <translation>Enviando</translation>
    </message>
    <message>
        <source>No file has been sent yet</source>
        <translation>Aún no se ha enviado ningún archivo</translation>
    </message>
    <message>
        <source>Layer %1 of %2, %3 left</source>
        <translation>Capa %1 de %2, quedan %3</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Reanudar</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
</context>
<context>
    <name>DeviceRow</name>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
</context>
<context>
    <name>DeviceTable</name>
    <message>
        <source>IP address</source>
        <translation>Dirección IP</translation>
    </message>
    <message>
        <source>Printer Name</source>
        <translation>Nombre de la impresora</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
</context>
<context>
    <name>DialogContext</name>
    <message>
        <source>Rename</source>
        <translation>Renombrar</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Layer Thickness</source>
        <translation>Grosor de capa</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>DownloadManagerDlg</name>
    <message>
        <source>Downloads</source>
        <translation>Descargas</translation>
    </message>
</context>
<context>
    <name>EditMenu</name>
    <message>
        <source>Edit</source>
        <translation>Edición</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Deseleccionar todo</translation>
    </message>
</context>
<context>
    <name>EmptySceneHint</name>
    <message>
        <source>Start with a model</source>
        <translation>Empiece con un modelo</translation>
    </message>
    <message>
        <source>Drop STL files here, or open them.</source>
        <translation>Suelte aquí archivos STL o ábralos.</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Abrir archivo</translation>
    </message>
</context>
<context>
    <name>FileList</name>
    <message>
        <source>Nothing here yet</source>
        <translation>Aún no hay nada</translation>
    </message>
</context>
<context>
    <name>FileMenu</name>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation>Abrir proyecto</translation>
    </message>
    <message>
        <source>Open Recent Files</source>
        <translation>Archivos recientes</translation>
    </message>
    <message>
        <source>Open Recent Projects</source>
        <translation>Proyectos recientes</translation>
    </message>
    <message>
        <source>Save STL</source>
        <translation>Guardar STL</translation>
    </message>
    <message>
        <source>Merge Export</source>
        <translation>Exportar en un archivo</translation>
    </message>
    <message>
        <source>Respective Exports</source>
        <translation>Exportar por separado</translation>
    </message>
    <message>
        <source>Save Project As</source>
        <translation>Guardar proyecto como</translation>
    </message>
    <message>
        <source>Standard Model</source>
        <translation>Formas básicas</translation>
    </message>
</context>
<context>
    <name>FlowButtons</name>
    <message>
        <source>Parameters have been changed. Do you want to save?</source>
        <translation>Los parámetros han cambiado. ¿Desea guardarlos?</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Send to Printer</source>
        <translation>Enviar a la impresora</translation>
    </message>
    <message>
        <source>Export to local</source>
        <translation>Exportar a local</translation>
    </message>
    <message>
        <source>One piece print</source>
        <translation>Imprimir en un clic</translation>
    </message>
</context>
<context>
    <name>FolderView</name>
    <message>
        <source>No file manager could be started. The folder is:</source>
        <translation>No se pudo iniciar ningún gestor de archivos. La carpeta es:</translation>
    </message>
</context>
<context>
    <name>HelpMenu</name>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>Check Update</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>View Log</source>
        <translation>Ver registro</translation>
    </message>
    <message>
        <source>Online Feedback</source>
        <translation>Comentarios en línea</translation>
    </message>
    <message>
        <source>User Manual</source>
        <translation>Manual de usuario</translation>
    </message>
    <message>
        <source>About Us</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
</context>
<context>
    <name>HoneycombPanel</name>
    <message>
        <source>Honeycomb</source>
        <translation>Panal</translation>
    </message>
    <message>
        <source>Wall thickness</source>
        <translation>Grosor de pared</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>Precisión</translation>
    </message>
    <message>
        <source>Higher is finer, and slower.</source>
        <translation>Cuanto más alto, más fino y más lento.</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Columnas</translation>
    </message>
    <message>
        <source>Hexagonal</source>
        <translation>Hexagonales</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Cuadradas</translation>
    </message>
    <message>
        <source>Column size</source>
        <translation>Tamaño de columna</translation>
    </message>
    <message>
        <source>Column gap</source>
        <translation>Separación de columnas</translation>
    </message>
    <message>
        <source>Columns up to the top</source>
        <translation>Columnas hasta arriba</translation>
    </message>
    <message>
        <source>Column height</source>
        <translation>Altura de columna</translation>
    </message>
    <message>
        <source>Side holes</source>
        <translation>Agujeros laterales</translation>
    </message>
    <message>
        <source>Hole spacing</source>
        <translation>Separación de agujeros</translation>
    </message>
    <message>
        <source>Each hole is %1 mm across.</source>
        <translation>Cada agujero mide %1 mm de diámetro.</translation>
    </message>
    <message>
        <source>Open bottom</source>
        <translation>Fondo abierto</translation>
    </message>
    <message>
        <source>Hollow</source>
        <translation>Vaciar</translation>
    </message>
</context>
<context>
    <name>ImportImageDlg</name>
    <message>
        <source>Import Image</source>
        <translation>Importar imagen</translation>
    </message>
    <message>
        <source>Base Height</source>
        <translation>Altura de la base</translation>
    </message>
    <message>
        <source>Maximum Height</source>
        <translation>Altura máxima</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Anchura</translation>
    </message>
    <message>
        <source>Relief</source>
        <translation>Relieve</translation>
    </message>
    <message>
        <source>Lighter is higher</source>
        <translation>Más claro, más alto</translation>
    </message>
    <message>
        <source>Darker is higher</source>
        <translation>Más oscuro, más alto</translation>
    </message>
    <message>
        <source>Smoothing</source>
        <translation>Suavizado</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>InfoBox</name>
    <message>
        <source>Printer: </source>
        <translation>Impresora: </translation>
    </message>
    <message>
        <source>Total Floors: </source>
        <translation>Capas: </translation>
    </message>
    <message>
        <source>Model: </source>
        <translation>Modelo: </translation>
    </message>
    <message>
        <source>Size: </source>
        <translation>Tamaño: </translation>
    </message>
    <message>
        <source>Project: </source>
        <translation>Proyecto: </translation>
    </message>
</context>
<context>
    <name>JobStatusBar</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>LayoutPanel</name>
    <message>
        <source>Auto Layout</source>
        <translation>Distribuir</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>Separación</translation>
    </message>
    <message>
        <source>Margin</source>
        <translation>Margen</translation>
    </message>
    <message>
        <source>Turn models to make room</source>
        <translation>Girar modelos para ganar espacio</translation>
    </message>
    <message>
        <source>Arrange all</source>
        <translation>Distribuir todo</translation>
    </message>
</context>
<context>
    <name>LcdUsageScale</name>
    <message>
        <source>LCD Usage time statistics</source>
        <translation>Tiempo de uso de la pantalla LCD</translation>
    </message>
</context>
<context>
    <name>LeftToolBar</name>
    <message>
        <source>Library</source>
        <translation>Biblioteca</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Mover</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Girar</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Escalar</translation>
    </message>
    <message>
        <source>Clone</source>
        <translation>Clonar</translation>
    </message>
    <message>
        <source>Auto Layout</source>
        <translation>Distribuir</translation>
    </message>
</context>
<context>
    <name>LetteringPanel</name>
    <message>
        <source>Lettering</source>
        <translation>Rotular</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>Letras</translation>
    </message>
    <message>
        <source>Raised</source>
        <translation>En relieve</translation>
    </message>
    <message>
        <source>Sunk</source>
        <translation>Grabado</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altura</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>Profundidad</translation>
    </message>
    <message>
        <source>Click on a model to place the text.</source>
        <translation>Haga clic en un modelo para colocar el texto.</translation>
    </message>
</context>
<context>
    <name>MainMenuBar</name>
    <message>
        <source>More</source>
        <translation>Más</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Open Local Folder</source>
        <translation>Abrir carpeta</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>guardado</translation>
    </message>
    <message>
        <source>The openGL version is too low,which will affect the performance of some software.Please update the graphics card driver.</source>
        <translation>La versión de OpenGL es demasiado antigua y afectará a algunas funciones. Actualice el controlador de la tarjeta gráfica.</translation>
    </message>
    <message>
        <source>The model exceeds the printing platform</source>
        <translation>El modelo sobresale de la plataforma de impresión</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>The project has unsaved changes. Do you want to save it?</source>
        <translation>El proyecto tiene cambios sin guardar. ¿Desea guardarlo?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Don&apos;t Save</source>
        <translation>No guardar</translation>
    </message>
    <message>
        <source>This is the latest version.</source>
        <translation>Esta es la versión más reciente.</translation>
    </message>
    <message>
        <source>%1,%2?</source>
        <comment>a finding, then a question about it</comment>
        <translation>%1. ¿%2?</translation>
    </message>
</context>
<context>
    <name>MessageDlg</name>
    <message>
        <source>Saved Successfully</source>
        <translation>Guardado correctamente</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>MessageSkipBtnDlg</name>
    <message>
        <source>Skip</source>
        <translation>Omitir</translation>
    </message>
</context>
<context>
    <name>ModelHistoryDlg</name>
    <message>
        <source>Recent Models</source>
        <translation>Modelos recientes</translation>
    </message>
    <message>
        <source>Models</source>
        <translation>Modelos</translation>
    </message>
    <message>
        <source>Projects</source>
        <translation>Proyectos</translation>
    </message>
    <message>
        <source>Find more models</source>
        <translation>Buscar más modelos</translation>
    </message>
</context>
<context>
    <name>ModelLibraryPopup</name>
    <message>
        <source>Library</source>
        <translation>Biblioteca</translation>
    </message>
</context>
<context>
    <name>ModelList</name>
    <message>
        <source>Transparent</source>
        <translation>Transparente</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ocultar</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>No models yet</source>
        <translation>Aún no hay modelos</translation>
    </message>
</context>
<context>
    <name>MousePage</name>
    <message>
        <source>Box Selection Model</source>
        <translation>Seleccionar con un rectángulo</translation>
    </message>
    <message>
        <source>Hold Left button</source>
        <translation>Mantener botón izquierdo</translation>
    </message>
    <message>
        <source>Move Platform</source>
        <translation>Desplazar la plataforma</translation>
    </message>
    <message>
        <source>Hold Middle button</source>
        <translation>Mantener botón central</translation>
    </message>
    <message>
        <source>Zoom in and out</source>
        <translation>Acercar y alejar</translation>
    </message>
    <message>
        <source>Scroll Middle button</source>
        <translation>Girar la rueda</translation>
    </message>
    <message>
        <source>Rotate Platform</source>
        <translation>Girar la plataforma</translation>
    </message>
    <message>
        <source>Hold Right button</source>
        <translation>Mantener botón derecho</translation>
    </message>
</context>
<context>
    <name>MovePanel</name>
    <message>
        <source>Move</source>
        <translation>Mover</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centrar</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Bajar</translation>
    </message>
</context>
<context>
    <name>NewProjectMessageDlg</name>
    <message>
        <source>A new project is about to be opened. Do you want to save the existing project before opening it?</source>
        <translation>Se va a abrir un proyecto nuevo. ¿Desea guardar antes el proyecto actual?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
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
        <translation>Buscando impresoras en la red...</translation>
    </message>
    <message>
        <source>Printers of other models are hidden.</source>
        <translation>Las impresoras de otros modelos están ocultas.</translation>
    </message>
</context>
<context>
    <name>OnePicePrint</name>
    <message>
        <source>One Pice Print</source>
        <translation>Imprimir en un clic</translation>
    </message>
    <message>
        <source>The slice file was not saved.</source>
        <translation>No se ha guardado el archivo laminado.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
</context>
<context>
    <name>PasswordField</name>
    <message>
        <source>password</source>
        <translation>contraseña</translation>
    </message>
</context>
<context>
    <name>PathField</name>
    <message>
        <source>Please choose a file</source>
        <translation>Elija una carpeta</translation>
    </message>
</context>
<context>
    <name>PedestalDialog</name>
    <message>
        <source>Base Configure</source>
        <translation>Configurar base</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altura</translation>
    </message>
    <message>
        <source>Hole Location</source>
        <translation>Abertura</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automática</translation>
    </message>
    <message>
        <source>Open Up</source>
        <translation>Abierta arriba</translation>
    </message>
    <message>
        <source>Open Down</source>
        <translation>Abierta abajo</translation>
    </message>
    <message>
        <source>Executed</source>
        <translation>Aplicar</translation>
    </message>
</context>
<context>
    <name>PreferenceDlg</name>
    <message>
        <source>Shortcut</source>
        <translation>Atajos</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Ratón</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Print Param</source>
        <translation>Parámetros</translation>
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
        <translation>Los perfiles están al día</translation>
    </message>
    <message>
        <source>Profile updates success</source>
        <translation>Perfiles actualizados</translation>
    </message>
    <message>
        <source>There are parameters available for update. Do you want to update them?</source>
        <translation>Hay parámetros nuevos disponibles. ¿Desea actualizarlos?</translation>
    </message>
    <message>
        <source>Printer Model</source>
        <translation>Modelo de impresora</translation>
    </message>
    <message>
        <source>Get Update</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Please log in to orvane cloud</source>
        <translation>Inicie sesión en Orvane Cloud</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Export All</source>
        <translation>Exportar todo</translation>
    </message>
</context>
<context>
    <name>PrinterCard</name>
    <message>
        <source>Added</source>
        <translation>Añadida</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolución</translation>
    </message>
    <message>
        <source>screen size: </source>
        <translation>Tamaño de pantalla: </translation>
    </message>
</context>
<context>
    <name>PrinterController</name>
    <message>
        <source>The printer &quot;%1&quot; is not known.</source>
        <translation>La impresora «%1» es desconocida.</translation>
    </message>
</context>
<context>
    <name>PrinterList</name>
    <message>
        <source>Devices on the network</source>
        <translation>Dispositivos en la red</translation>
    </message>
    <message>
        <source>No device found</source>
        <translation>No se encontró ningún dispositivo</translation>
    </message>
</context>
<context>
    <name>PrinterPanel</name>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Resin config exported faild</source>
        <translation>Error al exportar el perfil de resina</translation>
    </message>
    <message>
        <source>Resin config exported successfully</source>
        <translation>Perfil de resina exportado</translation>
    </message>
    <message>
        <source>All resin configs exported successfully</source>
        <translation>Todos los perfiles de resina exportados</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Impresora</translation>
    </message>
    <message>
        <source>Remove Printer</source>
        <translation>Quitar impresora</translation>
    </message>
    <message>
        <source>Add Printer</source>
        <translation>Añadir impresora</translation>
    </message>
    <message>
        <source>Model List</source>
        <translation>Lista de modelos</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Create Model</source>
        <translation>Crear modelo</translation>
    </message>
    <message>
        <source>Delete Model</source>
        <translation>Eliminar modelo</translation>
    </message>
    <message>
        <source>Choose All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Parameter Config</source>
        <translation>Perfil de resina</translation>
    </message>
    <message>
        <source>No parameter configuration is selected</source>
        <translation>Ningún perfil de resina seleccionado</translation>
    </message>
    <message>
        <source>Resin Name</source>
        <translation>Resina</translation>
    </message>
    <message>
        <source>Layer Thickness</source>
        <translation>Grosor de capa</translation>
    </message>
    <message>
        <source>Support Name</source>
        <translation>Perfil de soportes</translation>
    </message>
</context>
<context>
    <name>Project</name>
    <message>
        <source>The file cannot be read.</source>
        <translation>No se puede leer el archivo.</translation>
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
        <translation>Mayús</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Supr</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Inicio</translation>
    </message>
</context>
<context>
    <name>RecentMenu</name>
    <message>
        <source>Clear History</source>
        <translation>Borrar historial</translation>
    </message>
</context>
<context>
    <name>RepairDlg</name>
    <message>
        <source>Model Repair</source>
        <translation>Reparar modelo</translation>
    </message>
    <message>
        <source>Faces</source>
        <translation>Caras</translation>
    </message>
    <message>
        <source>Vertices</source>
        <translation>Vértices</translation>
    </message>
    <message>
        <source>Shells</source>
        <translation>Cuerpos</translation>
    </message>
    <message>
        <source>Reversed faces</source>
        <translation>Caras invertidas</translation>
    </message>
    <message>
        <source>Bad edges</source>
        <translation>Aristas defectuosas</translation>
    </message>
    <message>
        <source>Holes</source>
        <translation>Agujeros</translation>
    </message>
    <message>
        <source>Intersecting faces</source>
        <translation>Caras que se cortan</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>Reparar</translation>
    </message>
</context>
<context>
    <name>RepairMenu</name>
    <message>
        <source>Repair</source>
        <translation>Reparar</translation>
    </message>
    <message>
        <source>Add Base</source>
        <translation>Añadir base</translation>
    </message>
    <message>
        <source>Model Repair</source>
        <translation>Reparar modelo</translation>
    </message>
</context>
<context>
    <name>ResinParameters</name>
    <message>
        <source>Global settings</source>
        <translation>Ajustes generales</translation>
    </message>
    <message>
        <source>Exposure Time</source>
        <translation>Tiempo de exposición</translation>
    </message>
    <message>
        <source>Rising Height</source>
        <translation>Altura de elevación</translation>
    </message>
    <message>
        <source>Motor Speed</source>
        <translation>Velocidad de elevación</translation>
    </message>
    <message>
        <source>Light-off Delay</source>
        <translation>Espera con luz apagada</translation>
    </message>
    <message>
        <source>Bottom part</source>
        <translation>Capas base</translation>
    </message>
    <message>
        <source>Initial Exposure</source>
        <translation>Exposición de capas base</translation>
    </message>
    <message>
        <source>Bottom Layer Count</source>
        <translation>Número de capas base</translation>
    </message>
    <message>
        <source>Cushion layer</source>
        <translation>Capas de transición</translation>
    </message>
    <message>
        <source>Cushion layer height</source>
        <translation>Altura de las capas de transición</translation>
    </message>
    <message>
        <source>Cushion layer Motor Speed</source>
        <translation>Velocidad de elevación de transición</translation>
    </message>
    <message>
        <source>Cushion layer Turn off Delay</source>
        <translation>Espera con luz apagada de transición</translation>
    </message>
    <message>
        <source>Advance settings</source>
        <translation>Ajustes avanzados</translation>
    </message>
    <message>
        <source>X-axis Shrinkage Compensation</source>
        <translation>Compensación de contracción en X</translation>
    </message>
    <message>
        <source>Y-axis Shrinkage Compensation</source>
        <translation>Compensación de contracción en Y</translation>
    </message>
    <message>
        <source>Z-axis Shrinkage Compensation</source>
        <translation>Compensación de contracción en Z</translation>
    </message>
    <message>
        <source>XY-axis Contour Compensation</source>
        <translation>Compensación de contorno en XY</translation>
    </message>
    <message>
        <source>Enable Z-axis Penetration Compensation</source>
        <translation>Activar compensación de sobrecurado en Z</translation>
    </message>
    <message>
        <source>Z-axis Penetration Compensation</source>
        <translation>Compensación de sobrecurado en Z</translation>
    </message>
    <message>
        <source>Enable Anti-aliasing</source>
        <translation>Activar antialiasing</translation>
    </message>
    <message>
        <source>Gray Value Range</source>
        <translation>Rango de grises</translation>
    </message>
    <message>
        <source>Image Blur</source>
        <translation>Desenfoque de imagen</translation>
    </message>
    <message>
        <source>Image Blurred Pixels</source>
        <translation>Píxeles de desenfoque</translation>
    </message>
    <message>
        <source>GPU Acceleration</source>
        <translation>Aceleración por GPU</translation>
    </message>
</context>
<context>
    <name>RotatePanel</name>
    <message>
        <source>Rotate</source>
        <translation>Girar</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
</context>
<context>
    <name>SavePage</name>
    <message>
        <source>The default save path when exporting the model file</source>
        <translation>Carpeta predeterminada para exportar modelos</translation>
    </message>
    <message>
        <source>The default save path when exporting the slice file</source>
        <translation>Carpeta predeterminada para exportar archivos laminados</translation>
    </message>
    <message>
        <source>Export the project file to the slice folder while exporting the slices.</source>
        <translation>Exportar también el archivo de proyecto a la carpeta de los archivos laminados.</translation>
    </message>
</context>
<context>
    <name>ScalePanel</name>
    <message>
        <source>Scale</source>
        <translation>Escalar</translation>
    </message>
    <message>
        <source>Keep proportions</source>
        <translation>Mantener proporciones</translation>
    </message>
    <message>
        <source>Fit to platform</source>
        <translation>Ajustar a la plataforma</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
</context>
<context>
    <name>SceneMenu</name>
    <message>
        <source>Choose all</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Delete all</source>
        <translation>Eliminar todo</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>Recent Models</source>
        <translation>Modelos recientes</translation>
    </message>
    <message>
        <source>View ISO</source>
        <translation>Vista isométrica</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Mostrar todo</translation>
    </message>
</context>
<context>
    <name>SelectParameterDlg</name>
    <message>
        <source>Param select</source>
        <translation>Elegir parámetros</translation>
    </message>
    <message>
        <source>Param name</source>
        <translation>Nombre del perfil</translation>
    </message>
    <message>
        <source>Deletes</source>
        <translation>Eliminar perfil</translation>
    </message>
    <message>
        <source>Layer Thickness</source>
        <translation>Grosor de capa</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>More Param</source>
        <translation>Más parámetros</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
</context>
<context>
    <name>SelectionMenu</name>
    <message>
        <source>Rotate</source>
        <translation>Girar</translation>
    </message>
    <message>
        <source>Lay Flat</source>
        <translation>Apoyar en plano</translation>
    </message>
    <message>
        <source>Auto Layout</source>
        <translation>Distribuir</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ocultar</translation>
    </message>
    <message>
        <source>Hide unselected</source>
        <translation>Ocultar los demás</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Mostrar todo</translation>
    </message>
</context>
<context>
    <name>ShortcutPage</name>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>New Project</source>
        <translation>Nuevo proyecto</translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation>Abrir proyecto</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>Guardar proyecto</translation>
    </message>
    <message>
        <source>Ctrl + Shlft + S</source>
        <translation>Ctrl + Mayús + S</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>Save Model</source>
        <translation>Guardar modelo</translation>
    </message>
    <message>
        <source>Recent Models</source>
        <translation>Modelos recientes</translation>
    </message>
    <message>
        <source>Model Library</source>
        <translation>Biblioteca de modelos</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>Herramientas</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Mover</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Girar</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Escalar</translation>
    </message>
    <message>
        <source>Clone</source>
        <translation>Clonar</translation>
    </message>
    <message>
        <source>Auto Layout</source>
        <translation>Distribuir</translation>
    </message>
    <message>
        <source>Lay Flat</source>
        <translation>Apoyar en plano</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Reflejar</translation>
    </message>
    <message>
        <source>Easy-to-use</source>
        <translation>Prácticos</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centrar</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Bajar a la plataforma</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Move selected models X positive</source>
        <translation>Mover la selección hacia +X</translation>
    </message>
    <message>
        <source>Move selected models X negative</source>
        <translation>Mover la selección hacia −X</translation>
    </message>
    <message>
        <source>Move selected models Y positive</source>
        <translation>Mover la selección hacia +Y</translation>
    </message>
    <message>
        <source>Move selected models Y negative</source>
        <translation>Mover la selección hacia −Y</translation>
    </message>
    <message>
        <source>Rotate model CW on Z-axis.</source>
        <translation>Girar el modelo en sentido horario sobre Z</translation>
    </message>
    <message>
        <source>Rotate model CCW on Z-axis.</source>
        <translation>Girar el modelo en sentido antihorario sobre Z</translation>
    </message>
    <message>
        <source>Rotate model CW on X-axis.</source>
        <translation>Girar el modelo en sentido horario sobre X</translation>
    </message>
    <message>
        <source>Rotate model CCW on X-axis.</source>
        <translation>Girar el modelo en sentido antihorario sobre X</translation>
    </message>
    <message>
        <source>Rotate model CW on Y-axis.</source>
        <translation>Girar el modelo en sentido horario sobre Y</translation>
    </message>
    <message>
        <source>Rotate model CCW on Y-axis.</source>
        <translation>Girar el modelo en sentido antihorario sobre Y</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Views</source>
        <translation>Vistas</translation>
    </message>
    <message>
        <source>View ISO</source>
        <translation>Vista isométrica</translation>
    </message>
    <message>
        <source>View Top</source>
        <translation>Vista superior</translation>
    </message>
    <message>
        <source>View Bottom</source>
        <translation>Vista inferior</translation>
    </message>
    <message>
        <source>View Left</source>
        <translation>Vista izquierda</translation>
    </message>
    <message>
        <source>View Right</source>
        <translation>Vista derecha</translation>
    </message>
    <message>
        <source>View Front</source>
        <translation>Vista frontal</translation>
    </message>
    <message>
        <source>View Back</source>
        <translation>Vista posterior</translation>
    </message>
    <message>
        <source>2D section Upward</source>
        <translation>Sección 2D hacia arriba</translation>
    </message>
    <message>
        <source>2D section Downward</source>
        <translation>Sección 2D hacia abajo</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edición</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Select All Models</source>
        <translation>Seleccionar todos los modelos</translation>
    </message>
    <message>
        <source>Select/Deselect Model</source>
        <translation>Seleccionar o deseleccionar modelo</translation>
    </message>
    <message>
        <source>Ctrl + 左键</source>
        <translation>Ctrl + clic izquierdo</translation>
    </message>
</context>
<context>
    <name>SliceFlow</name>
    <message>
        <source>There is nothing to print on the platform.</source>
        <translation>No hay nada que imprimir en la plataforma.</translation>
    </message>
    <message>
        <source>Slicing could not be started.</source>
        <translation>No se pudo iniciar el laminado.</translation>
    </message>
</context>
<context>
    <name>SliceTransDlg</name>
    <message>
        <source>Printer Management</source>
        <translation>Gestión de impresoras</translation>
    </message>
    <message>
        <source>Slice file name</source>
        <translation>Nombre del archivo laminado</translation>
    </message>
    <message>
        <source>   Ip Address</source>
        <translation>   Dirección IP</translation>
    </message>
    <message>
        <source>Only the device of the current model is displayed</source>
        <translation>Solo se muestran las impresoras del modelo actual</translation>
    </message>
    <message>
        <source>Slice files saved as</source>
        <translation>Guardar también el archivo como</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>SlicerParamCfgPage</name>
    <message>
        <source>Select Param</source>
        <translation>Elegir parámetros</translation>
    </message>
    <message>
        <source>Auto Layout....</source>
        <translation>Distribuyendo...</translation>
    </message>
    <message>
        <source>Slice....</source>
        <translation>Laminando...</translation>
    </message>
    <message>
        <source>Select Param....</source>
        <translation>Eligiendo parámetros...</translation>
    </message>
    <message>
        <source>Add Support....</source>
        <translation>Añadiendo soportes...</translation>
    </message>
    <message>
        <source>Exporter....</source>
        <translation>Exportando...</translation>
    </message>
    <message>
        <source>Exporter Complete!</source>
        <translation>¡Exportación completada!</translation>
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
        <translation>Esfera</translation>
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
        <translation>Disponible</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pausa</translation>
    </message>
    <message>
        <source>Transmission Stopped</source>
        <translation>Transferencia detenida</translation>
    </message>
    <message>
        <source>Sending</source>
        <translation>Enviando</translation>
    </message>
    <message>
        <source>Send Complete</source>
        <translation>Envío completado</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Imprimiendo</translation>
    </message>
    <message>
        <source>Pausing...</source>
        <translation>Pausando...</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Detenida</translation>
    </message>
    <message>
        <source>Stopping...</source>
        <translation>Deteniendo...</translation>
    </message>
    <message>
        <source>Print Completed</source>
        <translation>Impresión terminada</translation>
    </message>
    <message>
        <source>Password error</source>
        <translation>Contraseña incorrecta</translation>
    </message>
    <message>
        <source>Device is busy</source>
        <translation>Dispositivo ocupado</translation>
    </message>
    <message>
        <source>Transmission is busy, please try again later!</source>
        <translation>Ya hay una transferencia en curso; inténtelo más tarde.</translation>
    </message>
    <message>
        <source>Verificating</source>
        <translation>Verificando</translation>
    </message>
    <message>
        <source>Verification Failed</source>
        <translation>Error de verificación</translation>
    </message>
    <message>
        <source>Print Failed</source>
        <translation>Error de impresión</translation>
    </message>
    <message>
        <source>Starting...</source>
        <translation>Iniciando...</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Desconectada</translation>
    </message>
    <message>
        <source>Unknown Error</source>
        <translation>Error desconocido</translation>
    </message>
    <message>
        <source>Password required</source>
        <translation>Se requiere contraseña</translation>
    </message>
</context>
<context>
    <name>StatusMessage</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>StlFile</name>
    <message>
        <source>The file cannot be read.</source>
        <translation>No se puede leer el archivo.</translation>
    </message>
    <message>
        <source>The file is damaged or is not an STL file.</source>
        <translation>El archivo está dañado o no es un archivo STL.</translation>
    </message>
    <message>
        <source>The file holds no triangles.</source>
        <translation>El archivo no contiene triángulos.</translation>
    </message>
</context>
<context>
    <name>SupportPanel</name>
    <message>
        <source>This operation will delete the support.Do you want to continue?</source>
        <translation>Esta operación eliminará los soportes. ¿Desea continuar?</translation>
    </message>
    <message>
        <source>Support config exported successfully</source>
        <translation>Perfil de soportes exportado</translation>
    </message>
    <message>
        <source>All support configs exported successfully</source>
        <translation>Todos los perfiles de soportes exportados</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Soportes</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avanzado</translation>
    </message>
    <message>
        <source>Support Config</source>
        <translation>Perfil de soportes</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Delete current support configuration?</source>
        <translation>¿Eliminar el perfil de soportes actual?</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renombrar</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>ExportAll</source>
        <translation>Exportar todo</translation>
    </message>
    <message>
        <source>Height from Platform</source>
        <translation>Altura sobre la plataforma</translation>
    </message>
    <message>
        <source>Touch Tip Distance</source>
        <translation>Distancia de la punta</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Ángulo</translation>
    </message>
    <message>
        <source>Add Base</source>
        <translation>Añadir base</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Arriba</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Abajo</translation>
    </message>
    <message>
        <source>Base</source>
        <translation>Base</translation>
    </message>
    <message>
        <source>Top Shape</source>
        <translation>Forma de la punta</translation>
    </message>
    <message>
        <source>Cone</source>
        <translation>Cono</translation>
    </message>
    <message>
        <source>Upper Diameter</source>
        <translation>Diámetro superior</translation>
    </message>
    <message>
        <source>Lower Diameter</source>
        <translation>Diámetro inferior</translation>
    </message>
    <message>
        <source>Top Length</source>
        <translation>Longitud de la punta</translation>
    </message>
    <message>
        <source>Contact Shape</source>
        <translation>Forma del contacto</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>Sphere</source>
        <translation>Esfera</translation>
    </message>
    <message>
        <source>Contact Diameter</source>
        <translation>Diámetro del contacto</translation>
    </message>
    <message>
        <source>Contact Depth</source>
        <translation>Profundidad del contacto</translation>
    </message>
    <message>
        <source>Middle Shape</source>
        <translation>Forma del pilar</translation>
    </message>
    <message>
        <source>Cylinder</source>
        <translation>Cilindro</translation>
    </message>
    <message>
        <source>Middle Diameter</source>
        <translation>Diámetro del pilar</translation>
    </message>
    <message>
        <source>Small Pillar Shape</source>
        <translation>Forma de pilares pequeños</translation>
    </message>
    <message>
        <source>Prism</source>
        <translation>Prisma</translation>
    </message>
    <message>
        <source>Small Pillar Diameter</source>
        <translation>Diámetro de pilares pequeños</translation>
    </message>
    <message>
        <source>Bottom Shape</source>
        <translation>Forma del pie</translation>
    </message>
    <message>
        <source>Cube</source>
        <translation>Cubo</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Grosor</translation>
    </message>
    <message>
        <source>Base Shape</source>
        <translation>Forma de la base</translation>
    </message>
    <message>
        <source>Skate</source>
        <translation>Patín</translation>
    </message>
    <message>
        <source>Base Scale</source>
        <translation>Tamaño de la base</translation>
    </message>
    <message>
        <source>Auto Support</source>
        <translation>Soportes automáticos</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Eliminar todo</translation>
    </message>
    <message>
        <source>Manual Support</source>
        <translation>Soportes manuales</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Listo</translation>
    </message>
</context>
<context>
    <name>ToolHint</name>
    <message>
        <source>Mirror along</source>
        <translation>Reflejar en</translation>
    </message>
    <message>
        <source>Select a model first.</source>
        <translation>Seleccione primero un modelo.</translation>
    </message>
</context>
<context>
    <name>ToolPanel</name>
    <message>
        <source>Select a model first.</source>
        <translation>Seleccione primero un modelo.</translation>
    </message>
</context>
<context>
    <name>TopToolBar</name>
    <message>
        <source>Hole</source>
        <translation>Taladrar</translation>
    </message>
    <message>
        <source>Hollow part</source>
        <translation>Vaciar</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Dividir</translation>
    </message>
    <message>
        <source>Lettering</source>
        <translation>Rotular</translation>
    </message>
    <message>
        <source>Ranging</source>
        <translation>Medir</translation>
    </message>
    <message>
        <source>Lay Flat</source>
        <translation>Apoyar</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Reflejar</translation>
    </message>
    <message>
        <source>Honeycomb</source>
        <translation>Panal</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>Guardar proyecto</translation>
    </message>
    <message>
        <source>Recent Models</source>
        <translation>Modelos recientes</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source> (Ctrl+Z))</source>
        <translation> (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Print Control</source>
        <translation>Control de impresión</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Descargas</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Cuenta</translation>
    </message>
</context>
<context>
    <name>UpdateDlg</name>
    <message>
        <source>Release Notes</source>
        <translation>Notas de la versión</translation>
    </message>
    <message>
        <source>Check for updates when the software starts.</source>
        <translation>Buscar actualizaciones al iniciar el programa.</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Omitir</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
</context>
<context>
    <name>UploadFinishedNoteDlg</name>
    <message>
        <source>Update completed</source>
        <translation>Actualización completada</translation>
    </message>
    <message>
        <source>The version upgrade is completed, thank you for your continued support!</source>
        <translation>La actualización ha terminado. ¡Gracias por su confianza!</translation>
    </message>
    <message>
        <source>Release Notes</source>
        <translation>Notas de la versión</translation>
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
        <translation>No se pudo escribir «%1». Puede que la carpeta sea de solo lectura o que el disco esté lleno.</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot;. %2</source>
        <translation>No se pudo abrir «%1». %2</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>No se puede leer el archivo.</translation>
    </message>
    <message>
        <source>The file is damaged or of another kind.</source>
        <translation>El archivo está dañado o es de otro tipo.</translation>
    </message>
</context>
<context>
    <name>VestaBox</name>
    <message>
        <source>offical_introduction</source>
        <translation>Un laminador para impresoras 3D de resina: coloque sus modelos, vacíelos, añádales soportes, lamínelos y envíelos a la impresora.</translation>
    </message>
    <message>
        <source>offical_legal_notice</source>
        <translation>Creado con Qt, que se usa bajo la GNU Lesser General Public License, versión 3.</translation>
    </message>
</context>
<context>
    <name>ViewButtons</name>
    <message>
        <source>View ISO</source>
        <translation>Vista isométrica</translation>
    </message>
    <message>
        <source>Perspective View</source>
        <translation>Perspectiva</translation>
    </message>
    <message>
        <source>Orthogonal View</source>
        <translation>Ortogonal</translation>
    </message>
</context>
<context>
    <name>ViewCube</name>
    <message>
        <source>Top</source>
        <translation>Superior</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Inferior</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Frontal</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Posterior</translation>
    </message>
</context>
<context>
    <name>ViewMenu</name>
    <message>
        <source>ShowModelFace</source>
        <translation>Caras</translation>
    </message>
    <message>
        <source>ShowModelLine</source>
        <translation>Alambre</translation>
    </message>
    <message>
        <source>ShowModelFaceLine</source>
        <translation>Caras y aristas</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ver</translation>
    </message>
</context>
<context>
    <name>WorkFlowBar</name>
    <message>
        <source>Prepare</source>
        <translation>Preparar</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parámetros</translation>
    </message>
    <message>
        <source>Supports</source>
        <translation>Soportes</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Distribuir</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
</context>
<context>
    <name>hollowPanel</name>
    <message>
        <source>Hollow part</source>
        <translation>Vaciar</translation>
    </message>
    <message>
        <source>Wall thickness</source>
        <translation>Grosor de pared</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>Precisión</translation>
    </message>
    <message>
        <source>Higher is finer, and slower.</source>
        <translation>Cuanto más alto, más fino y más lento.</translation>
    </message>
    <message>
        <source>Infill</source>
        <translation>Relleno</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Cross pillars</source>
        <translation>Pilares cruzados</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Densidad</translation>
    </message>
    <message>
        <source>Open bottom</source>
        <translation>Fondo abierto</translation>
    </message>
    <message>
        <source>Hollow</source>
        <translation>Vaciar</translation>
    </message>
    <message>
        <source>Fill solid</source>
        <translation>Rellenar</translation>
    </message>
</context>
<context>
    <name>info</name>
    <message>
        <source>Hole</source>
        <translation>Taladrar agujero</translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation>Diámetro</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>Profundidad</translation>
    </message>
    <message>
        <source>Click on a model to drill a hole into it.</source>
        <translation>Haga clic en un modelo para taladrar un agujero.</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::BaseCommand</name>
    <message>
        <source>Adding a base</source>
        <translation>Añadiendo una base</translation>
    </message>
    <message>
        <source>The cavity of %1 is now closed and would trap resin: drill a drain hole with &quot;Hole&quot;.</source>
        <translation>La cavidad de %1 ha quedado cerrada y retendría resina: taladre un orificio de drenaje con «Taladrar».</translation>
    </message>
    <message>
        <source>Adding a base was cancelled; the models are as they were.</source>
        <translation>Se canceló la adición de la base; los modelos siguen como estaban.</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::Commands</name>
    <message>
        <source>Save STL</source>
        <translation>Guardar STL</translation>
    </message>
    <message>
        <source>Saving models</source>
        <translation>Guardando modelos</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::ConfigurationManager</name>
    <message>
        <source>The support settings could not be written to &quot;%1&quot;.</source>
        <translation>No se pudieron escribir los ajustes de soportes en «%1».</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::DLPSupportOp</name>
    <message>
        <source>Click the model to add a support. Press E to move supports.</source>
        <translation>Haga clic en el modelo para añadir un soporte. Pulse E para mover soportes.</translation>
    </message>
    <message>
        <source>Click a support to delete it, or drag a rectangle and press Delete.</source>
        <translation>Haga clic en un soporte para eliminarlo, o trace un rectángulo y pulse Supr.</translation>
    </message>
    <message>
        <source>Drag a support by its tip to move it.</source>
        <translation>Arrastre un soporte por la punta para moverlo.</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::DistanceTool</name>
    <message>
        <source>Click two points to measure the distance between them</source>
        <translation>Haga clic en dos puntos para medir la distancia entre ellos</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::DrillTool</name>
    <message>
        <source>Drilling a hole</source>
        <translation>Taladrando un agujero</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::FlattenTool</name>
    <message>
        <source>Click the face that is to lie on the platform</source>
        <translation>Haga clic en la cara que debe apoyarse en la plataforma</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::HollowTool</name>
    <message>
        <source>The cavity of %1 is closed and would trap resin: drill a drain hole with &quot;Hole&quot;.</source>
        <translation>La cavidad de %1 está cerrada y retendría resina: taladre un orificio de drenaje con «Taladrar».</translation>
    </message>
    <message>
        <source>Hollowing was cancelled; the models are as they were.</source>
        <translation>Se canceló el vaciado; los modelos siguen como estaban.</translation>
    </message>
    <message>
        <source>Filling models</source>
        <translation>Rellenando modelos</translation>
    </message>
    <message>
        <source>Hollowing models</source>
        <translation>Vaciando modelos</translation>
    </message>
    <message>
        <source>Hollowing left %1 edges of %2 open, where it could not close the surface: check the model before printing, or try another wall thickness.</source>
        <translation>El vaciado dejó abiertas %1 aristas de %2, donde no pudo cerrar la superficie: revise el modelo antes de imprimir o pruebe otro grosor de pared.</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::HoneycombTool</name>
    <message>
        <source>Hollowing models into columns</source>
        <translation>Vaciando modelos en columnas</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::InfoProvider</name>
    <message>
        <source>%1 models</source>
        <translation>%1 modelos</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::LayoutTool</name>
    <message>
        <source>Not all models fit on the platform. The rest were put behind it.</source>
        <translation>No todos los modelos caben en la plataforma. El resto se ha colocado detrás.</translation>
    </message>
    <message>
        <source>Arranging models</source>
        <translation>Distribuyendo modelos</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::LetterTool</name>
    <message>
        <source>Type a text first.</source>
        <translation>Escriba primero un texto.</translation>
    </message>
    <message>
        <source>Writing letters</source>
        <translation>Escribiendo el texto</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::ModelLoader</name>
    <message>
        <source>Loading models</source>
        <translation>Cargando modelos</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::PrinterController</name>
    <message>
        <source>Resin profiles</source>
        <translation>Perfiles de resina</translation>
    </message>
    <message>
        <source>Some stored printers or resin profiles are damaged. The file was kept as &quot;%1&quot;.</source>
        <translation>Algunas impresoras o perfiles de resina guardados están dañados. El archivo se ha conservado como «%1».</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>The profile was imported for the printer &quot;%1&quot;.</source>
        <translation>El perfil se ha importado para la impresora «%1».</translation>
    </message>
    <message>
        <source>There is no resin profile in &quot;%1&quot;.</source>
        <translation>«%1» no contiene ningún perfil de resina.</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Input can not be empty</source>
        <translation>El campo no puede estar vacío</translation>
    </message>
    <message>
        <source>This name already exists</source>
        <translation>Ese nombre ya existe</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::Project</name>
    <message>
        <source>Projects</source>
        <translation>Proyectos</translation>
    </message>
    <message>
        <source>Saving the project</source>
        <translation>Guardando el proyecto</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>Guardar proyecto</translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation>Abrir proyecto</translation>
    </message>
    <message>
        <source>Opening the project</source>
        <translation>Abriendo el proyecto</translation>
    </message>
    <message>
        <source>The project&apos;s printer and resin were not taken over. %1</source>
        <translation>No se han adoptado la impresora ni la resina del proyecto. %1</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::RepairCommand</name>
    <message>
        <source>Checking models</source>
        <translation>Comprobando modelos</translation>
    </message>
    <message>
        <source>Repairing models</source>
        <translation>Reparando modelos</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::SliceFlow</name>
    <message>
        <source>No parameter configuration is selected</source>
        <translation>Ningún perfil de resina seleccionado</translation>
    </message>
    <message>
        <source>Preparing models</source>
        <translation>Preparando modelos</translation>
    </message>
    <message>
        <source>Slicing</source>
        <translation>Laminando</translation>
    </message>
    <message>
        <source>Export to local</source>
        <translation>Exportar a local</translation>
    </message>
    <message>
        <source>Slice files</source>
        <translation>Archivos laminados</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be used as a file name.</source>
        <translation>«%1» no se puede usar como nombre de archivo.</translation>
    </message>
    <message>
        <source>Saving a copy</source>
        <translation>Guardando una copia</translation>
    </message>
    <message>
        <source>What exceeds the printing platform will be cut off: %1. Continue?</source>
        <translation>Lo que sobresalga de la plataforma de impresión se recortará: %1. ¿Continuar?</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::SplitTool</name>
    <message>
        <source>Select one model to split.</source>
        <translation>Seleccione un solo modelo para dividir.</translation>
    </message>
    <message>
        <source>Splitting a model</source>
        <translation>Dividiendo un modelo</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::SupportConfigController</name>
    <message>
        <source>Import support configurations</source>
        <translation>Importar perfiles de soportes</translation>
    </message>
    <message>
        <source>Export support configuration</source>
        <translation>Exportar perfil de soportes</translation>
    </message>
    <message>
        <source>Export all support configurations</source>
        <translation>Exportar todos los perfiles de soportes</translation>
    </message>
    <message>
        <source>The folder cannot be read, so the support configurations in it are not offered.</source>
        <translation>No se puede leer la carpeta, así que no se ofrecen los perfiles de soportes que contiene.</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::TcpPrinter</name>
    <message>
        <source>&quot;%1&quot; could not be sent to &quot;%2&quot;.</source>
        <translation>No se pudo enviar «%1» a «%2».</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::ToolTips</name>
    <message>
        <source>Drag a model, or type its position.</source>
        <translation>Arrastre un modelo o escriba su posición.</translation>
    </message>
    <message>
        <source>Arrange all models on the platform.</source>
        <translation>Distribuir todos los modelos en la plataforma.</translation>
    </message>
    <message>
        <source>Drill a hole through which resin can drain.</source>
        <translation>Taladrar un agujero por el que pueda salir la resina.</translation>
    </message>
    <message>
        <source>Save resin by leaving only a wall.</source>
        <translation>Ahorrar resina dejando solo una pared.</translation>
    </message>
    <message>
        <source>Cut a model in two.</source>
        <translation>Cortar un modelo en dos.</translation>
    </message>
    <message>
        <source>Raise or sink a text on the surface.</source>
        <translation>Poner un texto en relieve o grabado en la superficie.</translation>
    </message>
    <message>
        <source>Measure the distance between two points.</source>
        <translation>Medir la distancia entre dos puntos.</translation>
    </message>
    <message>
        <source>Turn a face of your choice down onto the platform.</source>
        <translation>Apoyar en la plataforma la cara que elija.</translation>
    </message>
    <message>
        <source>Fill a model with hollow columns.</source>
        <translation>Rellenar un modelo con columnas huecas.</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::TransferModel</name>
    <message>
        <source>The chosen printer is no longer ready. Nothing was sent.</source>
        <translation>La impresora elegida ya no está lista. No se ha enviado nada.</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::WebSocketPrinter</name>
    <message>
        <source>The connection to &quot;%1&quot; was lost. Sending goes on when the printer is back.</source>
        <translation>Se ha perdido la conexión con «%1». El envío continuará cuando la impresora vuelva.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be sent to &quot;%2&quot;.</source>
        <translation>No se pudo enviar «%1» a «%2».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; did not pass the check of &quot;%2&quot;.</source>
        <translation>«%1» no ha superado la comprobación de «%2».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has refused the command.</source>
        <translation>«%1» ha rechazado la orden.</translation>
    </message>
</context>
<context>
    <name>split</name>
    <message>
        <source>Split</source>
        <translation>Dividir</translation>
    </message>
    <message>
        <source>Across</source>
        <translation>Eje</translation>
    </message>
    <message>
        <source>At</source>
        <translation>Posición</translation>
    </message>
</context>
<context>
    <name>supportbay::SupportWorkFlow</name>
    <message>
        <source>The support points of %1 could not be saved, so its supports will not be printed. They come back when you return to the support step.</source>
        <translation>No se pudieron guardar los puntos de soporte de %1, así que sus soportes no se imprimirán. Volverán cuando regrese al paso de soportes.</translation>
    </message>
    <message>
        <source>The support points of %1 could not be saved.</source>
        <translation>No se pudieron guardar los puntos de soporte de %1.</translation>
    </message>
</context>
<context>
    <name>zvkernel::AccountService</name>
    <message>
        <source>This edition has no cloud service.</source>
        <translation>Esta edición no tiene servicio en la nube.</translation>
    </message>
</context>
<context>
    <name>zvkernel::IoManager</name>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Models and projects</source>
        <translation>Modelos y proyectos</translation>
    </message>
</context>
<context>
    <name>zvkernel::JobExecutor</name>
    <message>
        <source>There is not enough memory for this operation.</source>
        <translation>No hay memoria suficiente para esta operación.</translation>
    </message>
    <message>
        <source>The operation failed.</source>
        <translation>La operación ha fallado.</translation>
    </message>
</context>
</TS>
