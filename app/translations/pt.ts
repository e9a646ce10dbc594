<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>AccountDlg</name>
    <message>
        <source>Account</source>
        <translation>Conta</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Senha</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Sair da conta</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Entrar</translation>
    </message>
</context>
<context>
    <name>Actions</name>
    <message>
        <source>New Project</source>
        <translation>Novo projeto</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>Salvar projeto</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Refazer</translation>
    </message>
    <message>
        <source>Delete Model</source>
        <translation>Excluir modelo</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Selecionar tudo</translation>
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
        <translation>O modelo é grande ou pequeno demais. Ajustar ao tamanho adequado?</translation>
    </message>
    <message>
        <source>Delete model</source>
        <translation>Excluir modelo</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorar</translation>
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
        <translation>Adicionar impressora</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Série</translation>
    </message>
    <message>
        <source>Printer Name</source>
        <translation>Nome da impressora</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Pesquisar</translation>
    </message>
    <message>
        <source>No printer of this series has that name.</source>
        <translation>Nenhuma impressora desta série tem esse nome.</translation>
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
        <translation>Configurações avançadas de suportes</translation>
    </message>
    <message>
        <source>Cross Width</source>
        <translation>Largura do travamento</translation>
    </message>
    <message>
        <source>Cross Start Height</source>
        <translation>Altura inicial do travamento</translation>
    </message>
    <message>
        <source>Overhangs Only</source>
        <translation>Só saliências</translation>
    </message>
    <message>
        <source>Guide Plate Support</source>
        <translation>Suporte com placa-guia</translation>
    </message>
</context>
<context>
    <name>AutoUpdateDownloadDlg</name>
    <message>
        <source>Updated</source>
        <translation>atualizado</translation>
    </message>
    <message>
        <source>共</source>
        <translation>de </translation>
    </message>
    <message>
        <source>The download is complete and you can start the installation!</source>
        <translation>O download foi concluído e a instalação já pode começar!</translation>
    </message>
    <message>
        <source>The download failed.</source>
        <translation>O download falhou.</translation>
    </message>
    <message>
        <source>During the update, the software will be closed. Please wait for a moment and the software will automatically restart. Hot update will not delete user configurations.</source>
        <translation>Durante a atualização, o programa será fechado. Aguarde um momento: ele reiniciará automaticamente. A atualização não apaga as configurações do usuário.</translation>
    </message>
    <message>
        <source>After the download is complete, the update is automatically performed</source>
        <translation>Quando o download terminar, a atualização será feita automaticamente</translation>
    </message>
    <message>
        <source>Install and restart</source>
        <translation>Instalar e reiniciar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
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
        <translation>Aviso</translation>
    </message>
</context>
<context>
    <name>CAboutUsDlg</name>
    <message>
        <source>About Us</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>aboutusdialog_webside</source>
        <translation>Site</translation>
    </message>
    <message>
        <source>aboutusdialog_email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>aboutusdialog_telephone</source>
        <translation>Telefone</translation>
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
        <translation>Cópias</translation>
    </message>
</context>
<context>
    <name>CloudAndWifiDlg</name>
    <message>
        <source>Print Control</source>
        <translation>Controle de impressão</translation>
    </message>
    <message>
        <source>Printer port</source>
        <translation>Porta da impressora</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Atualizar</translation>
    </message>
</context>
<context>
    <name>CloudPage</name>
    <message>
        <source>The default path for downloading models in Orvane Cloud.</source>
        <translation>Pasta padrão para baixar modelos do Orvane Cloud.</translation>
    </message>
    <message>
        <source>Automatically log out when exiting the software</source>
        <translation>Sair da conta automaticamente ao fechar o programa</translation>
    </message>
</context>
<context>
    <name>CusPreferenceObject</name>
    <message>
        <source>Preferences</source>
        <translation>Preferências</translation>
    </message>
</context>
<context>
    <name>CustomDialogObject</name>
    <message>
        <source>Delete selected supports?</source>
        <translation>Excluir os suportes selecionados?</translation>
    </message>
</context>
<context>
    <name>DeleteSupportDlg</name>
    <message>
        <source>Delete Support?Support can&apos;t be restored</source>
        <translation>Excluir os suportes? Eles não poderão ser restaurados.</translation>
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
        <translation>Parar a impressão? Ela não poderá ser retomada.</translation>
    </message>
    <message>
        <source>Sending</source>
        <translation>Enviando</translation>
    </message>
    <message>
        <source>No file has been sent yet</source>
        <translation>Nenhum arquivo enviado ainda</translation>
    </message>
    <message>
        <source>Layer %1 of %2, %3 left</source>
        <translation>Camada %1 de %2, faltam %3</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
</context>
<context>
    <name>DeviceRow</name>
    <message>
        <source>Refresh</source>
        <translation>Atualizar</translation>
    </message>
</context>
<context>
    <name>DeviceTable</name>
    <message>
        <source>IP address</source>
        <translation>Endereço IP</translation>
    </message>
    <message>
        <source>Printer Name</source>
        <translation>Nome da impressora</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>password</source>
        <translation>Senha</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Atualizar</translation>
    </message>
</context>
<context>
    <name>DialogContext</name>
    <message>
        <source>Rename</source>
        <translation>Renomear</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Layer Thickness</source>
        <translation>Espessura da camada</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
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
        <translation>Editar</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Desmarcar tudo</translation>
    </message>
</context>
<context>
    <name>EmptySceneHint</name>
    <message>
        <source>Start with a model</source>
        <translation>Comece com um modelo</translation>
    </message>
    <message>
        <source>Drop STL files here, or open them.</source>
        <translation>Arraste arquivos STL para cá ou abra-os.</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Abrir arquivo</translation>
    </message>
</context>
<context>
    <name>FileList</name>
    <message>
        <source>Nothing here yet</source>
        <translation>Nada aqui ainda</translation>
    </message>
</context>
<context>
    <name>FileMenu</name>
    <message>
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation>Abrir projeto</translation>
    </message>
    <message>
        <source>Open Recent Files</source>
        <translation>Arquivos recentes</translation>
    </message>
    <message>
        <source>Open Recent Projects</source>
        <translation>Projetos recentes</translation>
    </message>
    <message>
        <source>Save STL</source>
        <translation>Salvar STL</translation>
    </message>
    <message>
        <source>Merge Export</source>
        <translation>Exportar em um arquivo</translation>
    </message>
    <message>
        <source>Respective Exports</source>
        <translation>Exportar em arquivos separados</translation>
    </message>
    <message>
        <source>Save Project As</source>
        <translation>Salvar projeto como</translation>
    </message>
    <message>
        <source>Standard Model</source>
        <translation>Modelo padrão</translation>
    </message>
</context>
<context>
    <name>FlowButtons</name>
    <message>
        <source>Parameters have been changed. Do you want to save?</source>
        <translation>Os parâmetros foram alterados. Deseja salvá-los?</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avançar</translation>
    </message>
    <message>
        <source>Send to Printer</source>
        <translation>Enviar à impressora</translation>
    </message>
    <message>
        <source>Export to local</source>
        <translation>Exportar localmente</translation>
    </message>
    <message>
        <source>One piece print</source>
        <translation>Impressão em um clique</translation>
    </message>
</context>
<context>
    <name>FolderView</name>
    <message>
        <source>No file manager could be started. The folder is:</source>
        <translation>Não foi possível abrir um gestor de ficheiros. A pasta é:</translation>
    </message>
</context>
<context>
    <name>HelpMenu</name>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferências</translation>
    </message>
    <message>
        <source>Check Update</source>
        <translation>Buscar atualização</translation>
    </message>
    <message>
        <source>View Log</source>
        <translation>Ver registro</translation>
    </message>
    <message>
        <source>Online Feedback</source>
        <translation>Feedback on-line</translation>
    </message>
    <message>
        <source>User Manual</source>
        <translation>Manual do usuário</translation>
    </message>
    <message>
        <source>About Us</source>
        <translation>Sobre</translation>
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
        <translation>Colmeia</translation>
    </message>
    <message>
        <source>Wall thickness</source>
        <translation>Espessura da parede</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>Precisão</translation>
    </message>
    <message>
        <source>Higher is finer, and slower.</source>
        <translation>Quanto maior, mais fino e mais lento.</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Colunas</translation>
    </message>
    <message>
        <source>Hexagonal</source>
        <translation>Hexagonais</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Quadradas</translation>
    </message>
    <message>
        <source>Column size</source>
        <translation>Tamanho da coluna</translation>
    </message>
    <message>
        <source>Column gap</source>
        <translation>Vão entre colunas</translation>
    </message>
    <message>
        <source>Columns up to the top</source>
        <translation>Colunas até o topo</translation>
    </message>
    <message>
        <source>Column height</source>
        <translation>Altura das colunas</translation>
    </message>
    <message>
        <source>Side holes</source>
        <translation>Furos laterais</translation>
    </message>
    <message>
        <source>Hole spacing</source>
        <translation>Espaço entre furos</translation>
    </message>
    <message>
        <source>Each hole is %1 mm across.</source>
        <translation>Cada furo tem %1 mm de diâmetro.</translation>
    </message>
    <message>
        <source>Open bottom</source>
        <translation>Fundo aberto</translation>
    </message>
    <message>
        <source>Hollow</source>
        <translation>Esvaziar</translation>
    </message>
</context>
<context>
    <name>ImportImageDlg</name>
    <message>
        <source>Import Image</source>
        <translation>Importar imagem</translation>
    </message>
    <message>
        <source>Base Height</source>
        <translation>Altura da base</translation>
    </message>
    <message>
        <source>Maximum Height</source>
        <translation>Altura máxima</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largura</translation>
    </message>
    <message>
        <source>Relief</source>
        <translation>Relevo</translation>
    </message>
    <message>
        <source>Lighter is higher</source>
        <translation>Claro é mais alto</translation>
    </message>
    <message>
        <source>Darker is higher</source>
        <translation>Escuro é mais alto</translation>
    </message>
    <message>
        <source>Smoothing</source>
        <translation>Suavização</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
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
        <translation>Impressora: </translation>
    </message>
    <message>
        <source>Total Floors: </source>
        <translation>Total de camadas: </translation>
    </message>
    <message>
        <source>Model: </source>
        <translation>Modelo: </translation>
    </message>
    <message>
        <source>Size: </source>
        <translation>Tamanho: </translation>
    </message>
    <message>
        <source>Project: </source>
        <translation>Projeto: </translation>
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
        <translation>Disposição automática</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>Espaçamento</translation>
    </message>
    <message>
        <source>Margin</source>
        <translation>Margem</translation>
    </message>
    <message>
        <source>Turn models to make room</source>
        <translation>Girar modelos para ganhar espaço</translation>
    </message>
    <message>
        <source>Arrange all</source>
        <translation>Dispor todos</translation>
    </message>
</context>
<context>
    <name>LcdUsageScale</name>
    <message>
        <source>LCD Usage time statistics</source>
        <translation>Tempo de uso do LCD</translation>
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
        <translation>Escala</translation>
    </message>
    <message>
        <source>Clone</source>
        <translation>Clonar</translation>
    </message>
    <message>
        <source>Auto Layout</source>
        <translation>Disposição automática</translation>
    </message>
</context>
<context>
    <name>LetteringPanel</name>
    <message>
        <source>Lettering</source>
        <translation>Letreiro</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>Letras</translation>
    </message>
    <message>
        <source>Raised</source>
        <translation>Em relevo</translation>
    </message>
    <message>
        <source>Sunk</source>
        <translation>Rebaixadas</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altura</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>Profundidade</translation>
    </message>
    <message>
        <source>Click on a model to place the text.</source>
        <translation>Clique em um modelo para posicionar o texto.</translation>
    </message>
</context>
<context>
    <name>MainMenuBar</name>
    <message>
        <source>More</source>
        <translation>Mais</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Open Local Folder</source>
        <translation>Abrir pasta local</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>salvo</translation>
    </message>
    <message>
        <source>The openGL version is too low,which will affect the performance of some software.Please update the graphics card driver.</source>
        <translation>A versão do OpenGL é antiga demais, o que prejudica o desempenho de algumas funções. Atualize o driver da placa de vídeo.</translation>
    </message>
    <message>
        <source>The model exceeds the printing platform</source>
        <translation>O modelo ultrapassa a plataforma de impressão</translation>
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
        <translation>O projeto tem alterações não salvas. Deseja salvá-lo?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Don&apos;t Save</source>
        <translation>Não salvar</translation>
    </message>
    <message>
        <source>This is the latest version.</source>
        <translation>Esta é a versão mais recente.</translation>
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
        <translation>Salvo com sucesso</translation>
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
        <translation>Pular</translation>
    </message>
</context>
<context>
    <name>ModelHistoryDlg</name>
    <message>
        <source>Recent Models</source>
        <translation>Modelos recentes</translation>
    </message>
    <message>
        <source>Models</source>
        <translation>Modelos</translation>
    </message>
    <message>
        <source>Projects</source>
        <translation>Projetos</translation>
    </message>
    <message>
        <source>Find more models</source>
        <translation>Encontrar mais modelos</translation>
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
        <translation>Nenhum modelo ainda</translation>
    </message>
</context>
<context>
    <name>MousePage</name>
    <message>
        <source>Box Selection Model</source>
        <translation>Selecionar modelos com retângulo</translation>
    </message>
    <message>
        <source>Hold Left button</source>
        <translation>Segurar botão esquerdo</translation>
    </message>
    <message>
        <source>Move Platform</source>
        <translation>Mover plataforma</translation>
    </message>
    <message>
        <source>Hold Middle button</source>
        <translation>Segurar botão do meio</translation>
    </message>
    <message>
        <source>Zoom in and out</source>
        <translation>Aproximar e afastar</translation>
    </message>
    <message>
        <source>Scroll Middle button</source>
        <translation>Rolar botão do meio</translation>
    </message>
    <message>
        <source>Rotate Platform</source>
        <translation>Girar plataforma</translation>
    </message>
    <message>
        <source>Hold Right button</source>
        <translation>Segurar botão direito</translation>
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
        <translation>Centralizar</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Assentar</translation>
    </message>
</context>
<context>
    <name>NewProjectMessageDlg</name>
    <message>
        <source>A new project is about to be opened. Do you want to save the existing project before opening it?</source>
        <translation>Um novo projeto será aberto. Deseja salvar o projeto atual antes?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
</context>
<context>
    <name>NoDevices</name>
    <message>
        <source>Looking for printers on your network...</source>
        <translation>Procurando impressoras na rede...</translation>
    </message>
    <message>
        <source>Printers of other models are hidden.</source>
        <translation>Impressoras de outros modelos ficam ocultas.</translation>
    </message>
</context>
<context>
    <name>OnePicePrint</name>
    <message>
        <source>One Pice Print</source>
        <translation>Impressão em um clique</translation>
    </message>
    <message>
        <source>The slice file was not saved.</source>
        <translation>O arquivo fatiado não foi salvo.</translation>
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
        <translation>senha</translation>
    </message>
</context>
<context>
    <name>PathField</name>
    <message>
        <source>Please choose a file</source>
        <translation>Escolha um arquivo</translation>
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
        <translation>Posição do furo</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automática</translation>
    </message>
    <message>
        <source>Open Up</source>
        <translation>Aberto em cima</translation>
    </message>
    <message>
        <source>Open Down</source>
        <translation>Aberto embaixo</translation>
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
        <translation>Atalhos</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Mouse</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Print Param</source>
        <translation>Parâmetros</translation>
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
        <translation>O perfil está atualizado</translation>
    </message>
    <message>
        <source>Profile updates success</source>
        <translation>Perfil atualizado com sucesso</translation>
    </message>
    <message>
        <source>There are parameters available for update. Do you want to update them?</source>
        <translation>Há parâmetros com atualização disponível. Deseja atualizá-los?</translation>
    </message>
    <message>
        <source>Printer Model</source>
        <translation>Modelo da impressora</translation>
    </message>
    <message>
        <source>Get Update</source>
        <translation>Buscar atualização</translation>
    </message>
    <message>
        <source>Please log in to orvane cloud</source>
        <translation>Entre no Orvane Cloud</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Export All</source>
        <translation>Exportar tudo</translation>
    </message>
</context>
<context>
    <name>PrinterCard</name>
    <message>
        <source>Added</source>
        <translation>Incluída</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Incluir</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolução</translation>
    </message>
    <message>
        <source>screen size: </source>
        <translation>tamanho da tela: </translation>
    </message>
</context>
<context>
    <name>PrinterController</name>
    <message>
        <source>The printer &quot;%1&quot; is not known.</source>
        <translation>A impressora “%1” não é conhecida.</translation>
    </message>
</context>
<context>
    <name>PrinterList</name>
    <message>
        <source>Devices on the network</source>
        <translation>Dispositivos na rede</translation>
    </message>
    <message>
        <source>No device found</source>
        <translation>Nenhum dispositivo encontrado</translation>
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
        <translation>Falha ao exportar a configuração de resina</translation>
    </message>
    <message>
        <source>Resin config exported successfully</source>
        <translation>Configuração de resina exportada com sucesso</translation>
    </message>
    <message>
        <source>All resin configs exported successfully</source>
        <translation>Todas as configurações de resina foram exportadas</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Impressora</translation>
    </message>
    <message>
        <source>Remove Printer</source>
        <translation>Remover impressora</translation>
    </message>
    <message>
        <source>Add Printer</source>
        <translation>Adicionar impressora</translation>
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
        <translation>Criar modelo</translation>
    </message>
    <message>
        <source>Delete Model</source>
        <translation>Excluir modelo</translation>
    </message>
    <message>
        <source>Choose All</source>
        <translation>Selecionar tudo</translation>
    </message>
    <message>
        <source>Parameter Config</source>
        <translation>Parâmetros</translation>
    </message>
    <message>
        <source>No parameter configuration is selected</source>
        <translation>Nenhuma configuração de parâmetros selecionada</translation>
    </message>
    <message>
        <source>Resin Name</source>
        <translation>Resina</translation>
    </message>
    <message>
        <source>Layer Thickness</source>
        <translation>Espessura da camada</translation>
    </message>
    <message>
        <source>Support Name</source>
        <translation>Suporte</translation>
    </message>
</context>
<context>
    <name>Project</name>
    <message>
        <source>The file cannot be read.</source>
        <translation>Não foi possível ler o arquivo.</translation>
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
        <translation>Limpar histórico</translation>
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
        <translation>Faces</translation>
    </message>
    <message>
        <source>Vertices</source>
        <translation>Vértices</translation>
    </message>
    <message>
        <source>Shells</source>
        <translation>Cascas</translation>
    </message>
    <message>
        <source>Reversed faces</source>
        <translation>Faces invertidas</translation>
    </message>
    <message>
        <source>Bad edges</source>
        <translation>Arestas ruins</translation>
    </message>
    <message>
        <source>Holes</source>
        <translation>Furos</translation>
    </message>
    <message>
        <source>Intersecting faces</source>
        <translation>Faces que se cruzam</translation>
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
        <translation>Adicionar base</translation>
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
        <translation>Configurações gerais</translation>
    </message>
    <message>
        <source>Exposure Time</source>
        <translation>Tempo de exposição</translation>
    </message>
    <message>
        <source>Rising Height</source>
        <translation>Altura de elevação</translation>
    </message>
    <message>
        <source>Motor Speed</source>
        <translation>Velocidade do motor</translation>
    </message>
    <message>
        <source>Light-off Delay</source>
        <translation>Espera com luz apagada</translation>
    </message>
    <message>
        <source>Bottom part</source>
        <translation>Camadas de base</translation>
    </message>
    <message>
        <source>Initial Exposure</source>
        <translation>Exposição inicial</translation>
    </message>
    <message>
        <source>Bottom Layer Count</source>
        <translation>Número de camadas de base</translation>
    </message>
    <message>
        <source>Cushion layer</source>
        <translation>Camadas de transição</translation>
    </message>
    <message>
        <source>Cushion layer height</source>
        <translation>Altura da transição</translation>
    </message>
    <message>
        <source>Cushion layer Motor Speed</source>
        <translation>Velocidade do motor na transição</translation>
    </message>
    <message>
        <source>Cushion layer Turn off Delay</source>
        <translation>Espera com luz apagada na transição</translation>
    </message>
    <message>
        <source>Advance settings</source>
        <translation>Configurações avançadas</translation>
    </message>
    <message>
        <source>X-axis Shrinkage Compensation</source>
        <translation>Compensação de contração no eixo X</translation>
    </message>
    <message>
        <source>Y-axis Shrinkage Compensation</source>
        <translation>Compensação de contração no eixo Y</translation>
    </message>
    <message>
        <source>Z-axis Shrinkage Compensation</source>
        <translation>Compensação de contração no eixo Z</translation>
    </message>
    <message>
        <source>XY-axis Contour Compensation</source>
        <translation>Compensação de contorno XY</translation>
    </message>
    <message>
        <source>Enable Z-axis Penetration Compensation</source>
        <translation>Ativar compensação de penetração em Z</translation>
    </message>
    <message>
        <source>Z-axis Penetration Compensation</source>
        <translation>Compensação de penetração em Z</translation>
    </message>
    <message>
        <source>Enable Anti-aliasing</source>
        <translation>Ativar antisserrilhamento</translation>
    </message>
    <message>
        <source>Gray Value Range</source>
        <translation>Faixa de tons de cinza</translation>
    </message>
    <message>
        <source>Image Blur</source>
        <translation>Desfoque da imagem</translation>
    </message>
    <message>
        <source>Image Blurred Pixels</source>
        <translation>Pixels de desfoque</translation>
    </message>
    <message>
        <source>GPU Acceleration</source>
        <translation>Aceleração por GPU</translation>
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
        <translation>Redefinir</translation>
    </message>
</context>
<context>
    <name>SavePage</name>
    <message>
        <source>The default save path when exporting the model file</source>
        <translation>Pasta padrão ao exportar arquivos de modelo</translation>
    </message>
    <message>
        <source>The default save path when exporting the slice file</source>
        <translation>Pasta padrão ao exportar arquivos fatiados</translation>
    </message>
    <message>
        <source>Export the project file to the slice folder while exporting the slices.</source>
        <translation>Exportar também o arquivo do projeto para a pasta das fatias.</translation>
    </message>
</context>
<context>
    <name>ScalePanel</name>
    <message>
        <source>Scale</source>
        <translation>Escala</translation>
    </message>
    <message>
        <source>Keep proportions</source>
        <translation>Manter proporções</translation>
    </message>
    <message>
        <source>Fit to platform</source>
        <translation>Ajustar à plataforma</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Redefinir</translation>
    </message>
</context>
<context>
    <name>SceneMenu</name>
    <message>
        <source>Choose all</source>
        <translation>Selecionar tudo</translation>
    </message>
    <message>
        <source>Delete all</source>
        <translation>Excluir tudo</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Abrir arquivo</translation>
    </message>
    <message>
        <source>Recent Models</source>
        <translation>Modelos recentes</translation>
    </message>
    <message>
        <source>View ISO</source>
        <translation>Vista isométrica</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Mostrar tudo</translation>
    </message>
</context>
<context>
    <name>SelectParameterDlg</name>
    <message>
        <source>Param select</source>
        <translation>Escolher parâmetros</translation>
    </message>
    <message>
        <source>Param name</source>
        <translation>Nome dos parâmetros</translation>
    </message>
    <message>
        <source>Deletes</source>
        <translation>Excluir perfil</translation>
    </message>
    <message>
        <source>Layer Thickness</source>
        <translation>Espessura da camada</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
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
        <translation>Redefinir</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Salvar como</translation>
    </message>
    <message>
        <source>More Param</source>
        <translation>Mais parâmetros</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avançar</translation>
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
        <translation>Deitar face</translation>
    </message>
    <message>
        <source>Auto Layout</source>
        <translation>Disposição automática</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ocultar</translation>
    </message>
    <message>
        <source>Hide unselected</source>
        <translation>Ocultar não selecionados</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Mostrar tudo</translation>
    </message>
</context>
<context>
    <name>ShortcutPage</name>
    <message>
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>New Project</source>
        <translation>Novo projeto</translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation>Abrir projeto</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>Salvar projeto</translation>
    </message>
    <message>
        <source>Ctrl + Shlft + S</source>
        <translation>Ctrl + Shift + S</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Abrir arquivo</translation>
    </message>
    <message>
        <source>Save Model</source>
        <translation>Salvar modelo</translation>
    </message>
    <message>
        <source>Recent Models</source>
        <translation>Modelos recentes</translation>
    </message>
    <message>
        <source>Model Library</source>
        <translation>Biblioteca de modelos</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>Funções</translation>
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
        <translation>Escala</translation>
    </message>
    <message>
        <source>Clone</source>
        <translation>Clonar</translation>
    </message>
    <message>
        <source>Auto Layout</source>
        <translation>Disposição automática</translation>
    </message>
    <message>
        <source>Lay Flat</source>
        <translation>Deitar face</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Espelhar</translation>
    </message>
    <message>
        <source>Easy-to-use</source>
        <translation>Práticos</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centralizar</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Assentar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Colar</translation>
    </message>
    <message>
        <source>Move selected models X positive</source>
        <translation>Mover modelos selecionados em X+</translation>
    </message>
    <message>
        <source>Move selected models X negative</source>
        <translation>Mover modelos selecionados em X−</translation>
    </message>
    <message>
        <source>Move selected models Y positive</source>
        <translation>Mover modelos selecionados em Y+</translation>
    </message>
    <message>
        <source>Move selected models Y negative</source>
        <translation>Mover modelos selecionados em Y−</translation>
    </message>
    <message>
        <source>Rotate model CW on Z-axis.</source>
        <translation>Girar modelo no sentido horário em Z.</translation>
    </message>
    <message>
        <source>Rotate model CCW on Z-axis.</source>
        <translation>Girar modelo no sentido anti-horário em Z.</translation>
    </message>
    <message>
        <source>Rotate model CW on X-axis.</source>
        <translation>Girar modelo no sentido horário em X.</translation>
    </message>
    <message>
        <source>Rotate model CCW on X-axis.</source>
        <translation>Girar modelo no sentido anti-horário em X.</translation>
    </message>
    <message>
        <source>Rotate model CW on Y-axis.</source>
        <translation>Girar modelo no sentido horário em Y.</translation>
    </message>
    <message>
        <source>Rotate model CCW on Y-axis.</source>
        <translation>Girar modelo no sentido anti-horário em Y.</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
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
        <translation>Vista esquerda</translation>
    </message>
    <message>
        <source>View Right</source>
        <translation>Vista direita</translation>
    </message>
    <message>
        <source>View Front</source>
        <translation>Vista frontal</translation>
    </message>
    <message>
        <source>View Back</source>
        <translation>Vista traseira</translation>
    </message>
    <message>
        <source>2D section Upward</source>
        <translation>Corte 2D para cima</translation>
    </message>
    <message>
        <source>2D section Downward</source>
        <translation>Corte 2D para baixo</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Aproximar</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Afastar</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Refazer</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Select All Models</source>
        <translation>Selecionar todos os modelos</translation>
    </message>
    <message>
        <source>Select/Deselect Model</source>
        <translation>Selecionar/desmarcar modelo</translation>
    </message>
    <message>
        <source>Ctrl + 左键</source>
        <translation>Ctrl + botão esquerdo</translation>
    </message>
</context>
<context>
    <name>SliceFlow</name>
    <message>
        <source>There is nothing to print on the platform.</source>
        <translation>Não há nada para imprimir na plataforma.</translation>
    </message>
    <message>
        <source>Slicing could not be started.</source>
        <translation>Não foi possível iniciar o fatiamento.</translation>
    </message>
</context>
<context>
    <name>SliceTransDlg</name>
    <message>
        <source>Printer Management</source>
        <translation>Gerenciar impressoras</translation>
    </message>
    <message>
        <source>Slice file name</source>
        <translation>Nome do arquivo fatiado</translation>
    </message>
    <message>
        <source>   Ip Address</source>
        <translation>   Endereço IP</translation>
    </message>
    <message>
        <source>Only the device of the current model is displayed</source>
        <translation>Só são mostradas impressoras do modelo atual</translation>
    </message>
    <message>
        <source>Slice files saved as</source>
        <translation>Salvar cópia do arquivo fatiado em</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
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
        <translation>Escolher parâmetros</translation>
    </message>
    <message>
        <source>Auto Layout....</source>
        <translation>Dispondo automaticamente...</translation>
    </message>
    <message>
        <source>Slice....</source>
        <translation>Fatiando...</translation>
    </message>
    <message>
        <source>Select Param....</source>
        <translation>Escolhendo parâmetros...</translation>
    </message>
    <message>
        <source>Add Support....</source>
        <translation>Adicionando suportes...</translation>
    </message>
    <message>
        <source>Exporter....</source>
        <translation>Exportando...</translation>
    </message>
    <message>
        <source>Exporter Complete!</source>
        <translation>Exportação concluída!</translation>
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
        <translation>Cone</translation>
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
        <translation>Disponível</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausada</translation>
    </message>
    <message>
        <source>Transmission Stopped</source>
        <translation>Envio interrompido</translation>
    </message>
    <message>
        <source>Sending</source>
        <translation>Enviando</translation>
    </message>
    <message>
        <source>Send Complete</source>
        <translation>Envio concluído</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Imprimindo</translation>
    </message>
    <message>
        <source>Pausing...</source>
        <translation>Pausando...</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Parada</translation>
    </message>
    <message>
        <source>Stopping...</source>
        <translation>Parando...</translation>
    </message>
    <message>
        <source>Print Completed</source>
        <translation>Impressão concluída</translation>
    </message>
    <message>
        <source>Password error</source>
        <translation>Senha incorreta</translation>
    </message>
    <message>
        <source>Device is busy</source>
        <translation>Dispositivo ocupado</translation>
    </message>
    <message>
        <source>Transmission is busy, please try again later!</source>
        <translation>Envio ocupado, tente novamente mais tarde!</translation>
    </message>
    <message>
        <source>Verificating</source>
        <translation>Verificando</translation>
    </message>
    <message>
        <source>Verification Failed</source>
        <translation>Falha na verificação</translation>
    </message>
    <message>
        <source>Print Failed</source>
        <translation>Falha na impressão</translation>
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
        <translation>Erro desconhecido</translation>
    </message>
    <message>
        <source>Password required</source>
        <translation>Senha necessária</translation>
    </message>
</context>
<context>
    <name>StatusMessage</name>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>StlFile</name>
    <message>
        <source>The file cannot be read.</source>
        <translation>Não foi possível ler o arquivo.</translation>
    </message>
    <message>
        <source>The file is damaged or is not an STL file.</source>
        <translation>O arquivo está danificado ou não é um arquivo STL.</translation>
    </message>
    <message>
        <source>The file holds no triangles.</source>
        <translation>O arquivo não contém triângulos.</translation>
    </message>
</context>
<context>
    <name>SupportPanel</name>
    <message>
        <source>This operation will delete the support.Do you want to continue?</source>
        <translation>Esta operação excluirá os suportes. Deseja continuar?</translation>
    </message>
    <message>
        <source>Support config exported successfully</source>
        <translation>Configuração de suportes exportada com sucesso</translation>
    </message>
    <message>
        <source>All support configs exported successfully</source>
        <translation>Todas as configurações de suportes foram exportadas</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Suportes</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avançado</translation>
    </message>
    <message>
        <source>Support Config</source>
        <translation>Perfil</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Delete current support configuration?</source>
        <translation>Excluir a configuração de suportes atual?</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renomear</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Redefinir</translation>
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
        <translation>Exportar tudo</translation>
    </message>
    <message>
        <source>Height from Platform</source>
        <translation>Altura sobre a plataforma</translation>
    </message>
    <message>
        <source>Touch Tip Distance</source>
        <translation>Distância da ponta</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Ângulo</translation>
    </message>
    <message>
        <source>Add Base</source>
        <translation>Adicionar base</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Topo</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Meio</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Fundo</translation>
    </message>
    <message>
        <source>Base</source>
        <translation>Base</translation>
    </message>
    <message>
        <source>Top Shape</source>
        <translation>Forma do topo</translation>
    </message>
    <message>
        <source>Cone</source>
        <translation>Cone</translation>
    </message>
    <message>
        <source>Upper Diameter</source>
        <translation>Diâmetro superior</translation>
    </message>
    <message>
        <source>Lower Diameter</source>
        <translation>Diâmetro inferior</translation>
    </message>
    <message>
        <source>Top Length</source>
        <translation>Comprimento do topo</translation>
    </message>
    <message>
        <source>Contact Shape</source>
        <translation>Forma do contato</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhuma</translation>
    </message>
    <message>
        <source>Sphere</source>
        <translation>Esfera</translation>
    </message>
    <message>
        <source>Contact Diameter</source>
        <translation>Diâmetro do contato</translation>
    </message>
    <message>
        <source>Contact Depth</source>
        <translation>Profundidade do contato</translation>
    </message>
    <message>
        <source>Middle Shape</source>
        <translation>Forma do meio</translation>
    </message>
    <message>
        <source>Cylinder</source>
        <translation>Cilindro</translation>
    </message>
    <message>
        <source>Middle Diameter</source>
        <translation>Diâmetro do meio</translation>
    </message>
    <message>
        <source>Small Pillar Shape</source>
        <translation>Forma da haste fina</translation>
    </message>
    <message>
        <source>Prism</source>
        <translation>Prisma</translation>
    </message>
    <message>
        <source>Small Pillar Diameter</source>
        <translation>Diâmetro da haste fina</translation>
    </message>
    <message>
        <source>Bottom Shape</source>
        <translation>Forma inferior</translation>
    </message>
    <message>
        <source>Cube</source>
        <translation>Cubo</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Espessura</translation>
    </message>
    <message>
        <source>Base Shape</source>
        <translation>Forma da base</translation>
    </message>
    <message>
        <source>Skate</source>
        <translation>Patim</translation>
    </message>
    <message>
        <source>Base Scale</source>
        <translation>Escala da base</translation>
    </message>
    <message>
        <source>Auto Support</source>
        <translation>Suportes automáticos</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Excluir todos</translation>
    </message>
    <message>
        <source>Manual Support</source>
        <translation>Suportes manuais</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Concluir</translation>
    </message>
</context>
<context>
    <name>ToolHint</name>
    <message>
        <source>Mirror along</source>
        <translation>Espelhar no eixo</translation>
    </message>
    <message>
        <source>Select a model first.</source>
        <translation>Selecione um modelo primeiro.</translation>
    </message>
</context>
<context>
    <name>ToolPanel</name>
    <message>
        <source>Select a model first.</source>
        <translation>Selecione um modelo primeiro.</translation>
    </message>
</context>
<context>
    <name>TopToolBar</name>
    <message>
        <source>Hole</source>
        <translation>Furo</translation>
    </message>
    <message>
        <source>Hollow part</source>
        <translation>Esvaziar</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Dividir</translation>
    </message>
    <message>
        <source>Lettering</source>
        <translation>Letreiro</translation>
    </message>
    <message>
        <source>Ranging</source>
        <translation>Medir</translation>
    </message>
    <message>
        <source>Lay Flat</source>
        <translation>Deitar face</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Espelhar</translation>
    </message>
    <message>
        <source>Honeycomb</source>
        <translation>Colmeia</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>Salvar projeto</translation>
    </message>
    <message>
        <source>Recent Models</source>
        <translation>Modelos recentes</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source> (Ctrl+Z))</source>
        <translation> (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Refazer</translation>
    </message>
    <message>
        <source>Print Control</source>
        <translation>Controle de impressão</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Downloads</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Conta</translation>
    </message>
</context>
<context>
    <name>UpdateDlg</name>
    <message>
        <source>Release Notes</source>
        <translation>Notas da versão</translation>
    </message>
    <message>
        <source>Check for updates when the software starts.</source>
        <translation>Buscar atualizações ao iniciar o programa.</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Pular</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Baixar</translation>
    </message>
</context>
<context>
    <name>UploadFinishedNoteDlg</name>
    <message>
        <source>Update completed</source>
        <translation>Atualização concluída</translation>
    </message>
    <message>
        <source>The version upgrade is completed, thank you for your continued support!</source>
        <translation>A atualização de versão foi concluída. Obrigado pelo apoio contínuo!</translation>
    </message>
    <message>
        <source>Release Notes</source>
        <translation>Notas da versão</translation>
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
        <translation>Não foi possível gravar “%1”. A pasta pode ser somente leitura ou o disco pode estar cheio.</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot;. %2</source>
        <translation>Não foi possível abrir “%1”. %2</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>Não foi possível ler o arquivo.</translation>
    </message>
    <message>
        <source>The file is damaged or of another kind.</source>
        <translation>O arquivo está danificado ou é de outro tipo.</translation>
    </message>
</context>
<context>
    <name>VestaBox</name>
    <message>
        <source>offical_introduction</source>
        <translation>Um fatiador para impressoras 3D de resina: posicione, esvazie e adicione suportes aos seus modelos, fatie-os e envie-os à impressora.</translation>
    </message>
    <message>
        <source>offical_legal_notice</source>
        <translation>Feito com Qt, usado sob a GNU Lesser General Public License, versão 3.</translation>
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
        <translation>Vista em perspectiva</translation>
    </message>
    <message>
        <source>Orthogonal View</source>
        <translation>Vista ortogonal</translation>
    </message>
</context>
<context>
    <name>ViewCube</name>
    <message>
        <source>Top</source>
        <translation>Cima</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Baixo</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Esquerda</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Direita</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Frente</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Trás</translation>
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
        <translation>Arestas</translation>
    </message>
    <message>
        <source>ShowModelFaceLine</source>
        <translation>Faces e arestas</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Exibir</translation>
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
        <translation>Parâmetros</translation>
    </message>
    <message>
        <source>Supports</source>
        <translation>Suportes</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Disposição</translation>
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
        <translation>Esvaziar</translation>
    </message>
    <message>
        <source>Wall thickness</source>
        <translation>Espessura da parede</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>Precisão</translation>
    </message>
    <message>
        <source>Higher is finer, and slower.</source>
        <translation>Quanto maior, mais fino e mais lento.</translation>
    </message>
    <message>
        <source>Infill</source>
        <translation>Preenchimento</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhuma</translation>
    </message>
    <message>
        <source>Cross pillars</source>
        <translation>Pilares cruzados</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Densidade</translation>
    </message>
    <message>
        <source>Open bottom</source>
        <translation>Fundo aberto</translation>
    </message>
    <message>
        <source>Hollow</source>
        <translation>Esvaziar</translation>
    </message>
    <message>
        <source>Fill solid</source>
        <translation>Preencher</translation>
    </message>
</context>
<context>
    <name>info</name>
    <message>
        <source>Hole</source>
        <translation>Furo</translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation>Diâmetro</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>Profundidade</translation>
    </message>
    <message>
        <source>Click on a model to drill a hole into it.</source>
        <translation>Clique em um modelo para furá-lo.</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::BaseCommand</name>
    <message>
        <source>Adding a base</source>
        <translation>Adicionando base</translation>
    </message>
    <message>
        <source>The cavity of %1 is now closed and would trap resin: drill a drain hole with &quot;Hole&quot;.</source>
        <translation>A cavidade de %1 agora está fechada e prenderia resina: faça um furo de drenagem com “Furo”.</translation>
    </message>
    <message>
        <source>Adding a base was cancelled; the models are as they were.</source>
        <translation>A adição da base foi cancelada; os modelos continuam como estavam.</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::Commands</name>
    <message>
        <source>Save STL</source>
        <translation>Salvar STL</translation>
    </message>
    <message>
        <source>Saving models</source>
        <translation>Salvando modelos</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::ConfigurationManager</name>
    <message>
        <source>The support settings could not be written to &quot;%1&quot;.</source>
        <translation>Não foi possível gravar as configurações de suportes em “%1”.</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::DLPSupportOp</name>
    <message>
        <source>Click the model to add a support. Press E to move supports.</source>
        <translation>Clique no modelo para adicionar um suporte. Pressione E para mover suportes.</translation>
    </message>
    <message>
        <source>Click a support to delete it, or drag a rectangle and press Delete.</source>
        <translation>Clique em um suporte para excluí-lo, ou arraste um retângulo e pressione Delete.</translation>
    </message>
    <message>
        <source>Drag a support by its tip to move it.</source>
        <translation>Arraste um suporte pela ponta para movê-lo.</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::DistanceTool</name>
    <message>
        <source>Click two points to measure the distance between them</source>
        <translation>Clique em dois pontos para medir a distância entre eles</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::DrillTool</name>
    <message>
        <source>Drilling a hole</source>
        <translation>Fazendo furo</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::FlattenTool</name>
    <message>
        <source>Click the face that is to lie on the platform</source>
        <translation>Clique na face que deve ficar sobre a plataforma</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::HollowTool</name>
    <message>
        <source>The cavity of %1 is closed and would trap resin: drill a drain hole with &quot;Hole&quot;.</source>
        <translation>A cavidade de %1 está fechada e prenderia resina: faça um furo de drenagem com “Furo”.</translation>
    </message>
    <message>
        <source>Hollowing was cancelled; the models are as they were.</source>
        <translation>O esvaziamento foi cancelado; os modelos continuam como estavam.</translation>
    </message>
    <message>
        <source>Filling models</source>
        <translation>Preenchendo modelos</translation>
    </message>
    <message>
        <source>Hollowing models</source>
        <translation>Esvaziando modelos</translation>
    </message>
    <message>
        <source>Hollowing left %1 edges of %2 open, where it could not close the surface: check the model before printing, or try another wall thickness.</source>
        <translation>O esvaziamento deixou %1 arestas de %2 abertas, onde não conseguiu fechar a superfície: verifique o modelo antes de imprimir ou experimente outra espessura da parede.</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::HoneycombTool</name>
    <message>
        <source>Hollowing models into columns</source>
        <translation>Esvaziando modelos em colunas</translation>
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
        <translation>Nem todos os modelos cabem na plataforma. Os demais foram colocados atrás dela.</translation>
    </message>
    <message>
        <source>Arranging models</source>
        <translation>Dispondo modelos</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::LetterTool</name>
    <message>
        <source>Type a text first.</source>
        <translation>Digite um texto primeiro.</translation>
    </message>
    <message>
        <source>Writing letters</source>
        <translation>Escrevendo letras</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::ModelLoader</name>
    <message>
        <source>Loading models</source>
        <translation>Carregando modelos</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::PrinterController</name>
    <message>
        <source>Resin profiles</source>
        <translation>Perfis de resina</translation>
    </message>
    <message>
        <source>Some stored printers or resin profiles are damaged. The file was kept as &quot;%1&quot;.</source>
        <translation>Algumas impressoras ou perfis de resina salvos estão danificados. O arquivo foi guardado como “%1”.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>The profile was imported for the printer &quot;%1&quot;.</source>
        <translation>O perfil foi importado para a impressora “%1”.</translation>
    </message>
    <message>
        <source>There is no resin profile in &quot;%1&quot;.</source>
        <translation>Não há perfil de resina em “%1”.</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Salvar como</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Input can not be empty</source>
        <translation>O campo não pode ficar vazio</translation>
    </message>
    <message>
        <source>This name already exists</source>
        <translation>Este nome já existe</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::Project</name>
    <message>
        <source>Projects</source>
        <translation>Projetos</translation>
    </message>
    <message>
        <source>Saving the project</source>
        <translation>Salvando o projeto</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>Salvar projeto</translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation>Abrir projeto</translation>
    </message>
    <message>
        <source>Opening the project</source>
        <translation>Abrindo o projeto</translation>
    </message>
    <message>
        <source>The project&apos;s printer and resin were not taken over. %1</source>
        <translation>A impressora e a resina do projeto não foram assumidas. %1</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::RepairCommand</name>
    <message>
        <source>Checking models</source>
        <translation>Verificando modelos</translation>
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
        <translation>Nenhuma configuração de parâmetros selecionada</translation>
    </message>
    <message>
        <source>Preparing models</source>
        <translation>Preparando modelos</translation>
    </message>
    <message>
        <source>Slicing</source>
        <translation>Fatiando</translation>
    </message>
    <message>
        <source>Export to local</source>
        <translation>Exportar localmente</translation>
    </message>
    <message>
        <source>Slice files</source>
        <translation>Arquivos fatiados</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be used as a file name.</source>
        <translation>“%1” não pode ser usado como nome de arquivo.</translation>
    </message>
    <message>
        <source>Saving a copy</source>
        <translation>Salvando uma cópia</translation>
    </message>
    <message>
        <source>What exceeds the printing platform will be cut off: %1. Continue?</source>
        <translation>O que ultrapassa a plataforma de impressão será cortado: %1. Continuar?</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::SplitTool</name>
    <message>
        <source>Select one model to split.</source>
        <translation>Selecione um único modelo para dividir.</translation>
    </message>
    <message>
        <source>Splitting a model</source>
        <translation>Dividindo modelo</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::SupportConfigController</name>
    <message>
        <source>Import support configurations</source>
        <translation>Importar configurações de suportes</translation>
    </message>
    <message>
        <source>Export support configuration</source>
        <translation>Exportar configuração de suportes</translation>
    </message>
    <message>
        <source>Export all support configurations</source>
        <translation>Exportar todas as configurações de suportes</translation>
    </message>
    <message>
        <source>The folder cannot be read, so the support configurations in it are not offered.</source>
        <translation>Não foi possível ler a pasta, por isso as configurações de suportes nela contidas não são oferecidas.</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::TcpPrinter</name>
    <message>
        <source>&quot;%1&quot; could not be sent to &quot;%2&quot;.</source>
        <translation>Não foi possível enviar “%1” para “%2”.</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::ToolTips</name>
    <message>
        <source>Drag a model, or type its position.</source>
        <translation>Arraste um modelo ou digite sua posição.</translation>
    </message>
    <message>
        <source>Arrange all models on the platform.</source>
        <translation>Dispor todos os modelos na plataforma.</translation>
    </message>
    <message>
        <source>Drill a hole through which resin can drain.</source>
        <translation>Fazer um furo por onde a resina possa escorrer.</translation>
    </message>
    <message>
        <source>Save resin by leaving only a wall.</source>
        <translation>Economizar resina deixando apenas uma parede.</translation>
    </message>
    <message>
        <source>Cut a model in two.</source>
        <translation>Cortar um modelo em dois.</translation>
    </message>
    <message>
        <source>Raise or sink a text on the surface.</source>
        <translation>Gravar um texto em relevo ou rebaixado na superfície.</translation>
    </message>
    <message>
        <source>Measure the distance between two points.</source>
        <translation>Medir a distância entre dois pontos.</translation>
    </message>
    <message>
        <source>Turn a face of your choice down onto the platform.</source>
        <translation>Virar uma face à sua escolha para baixo, sobre a plataforma.</translation>
    </message>
    <message>
        <source>Fill a model with hollow columns.</source>
        <translation>Preencher um modelo com colunas ocas.</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::TransferModel</name>
    <message>
        <source>The chosen printer is no longer ready. Nothing was sent.</source>
        <translation>A impressora escolhida não está mais pronta. Nada foi enviado.</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::WebSocketPrinter</name>
    <message>
        <source>The connection to &quot;%1&quot; was lost. Sending goes on when the printer is back.</source>
        <translation>A conexão com “%1” caiu. O envio continua quando a impressora voltar.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be sent to &quot;%2&quot;.</source>
        <translation>Não foi possível enviar “%1” para “%2”.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; did not pass the check of &quot;%2&quot;.</source>
        <translation>“%1” não passou na verificação de “%2”.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has refused the command.</source>
        <translation>“%1” recusou o comando.</translation>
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
        <translation>Eixo</translation>
    </message>
    <message>
        <source>At</source>
        <translation>Posição</translation>
    </message>
</context>
<context>
    <name>supportbay::SupportWorkFlow</name>
    <message>
        <source>The support points of %1 could not be saved, so its supports will not be printed. They come back when you return to the support step.</source>
        <translation>Não foi possível salvar os pontos de suporte de %1; por isso, seus suportes não serão impressos. Eles voltam quando você retornar à etapa de suportes.</translation>
    </message>
    <message>
        <source>The support points of %1 could not be saved.</source>
        <translation>Não foi possível salvar os pontos de suporte de %1.</translation>
    </message>
</context>
<context>
    <name>zvkernel::AccountService</name>
    <message>
        <source>This edition has no cloud service.</source>
        <translation>Esta edição não tem serviço de nuvem.</translation>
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
        <translation>Modelos e projetos</translation>
    </message>
</context>
<context>
    <name>zvkernel::JobExecutor</name>
    <message>
        <source>There is not enough memory for this operation.</source>
        <translation>Não há memória suficiente para esta operação.</translation>
    </message>
    <message>
        <source>The operation failed.</source>
        <translation>A operação falhou.</translation>
    </message>
</context>
</TS>
