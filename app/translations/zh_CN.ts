<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AccountDlg</name>
    <message>
        <source>Account</source>
        <translation>账号</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>退出登录</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>登录</translation>
    </message>
</context>
<context>
    <name>Actions</name>
    <message>
        <source>New Project</source>
        <translation>新建项目</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>保存项目</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Delete Model</source>
        <translation>删除模型</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
</context>
<context>
    <name>AdaptModelDlg</name>
    <message>
        <source>Tips</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>The model is too large or too small, Scale to the fit size?</source>
        <translation>模型过大或过小，是否缩放到合适的尺寸？</translation>
    </message>
    <message>
        <source>Delete model</source>
        <translation>删除模型</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>忽略</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>AddPrinterDlg</name>
    <message>
        <source>Add Printer</source>
        <translation>添加打印机</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>系列</translation>
    </message>
    <message>
        <source>Printer Name</source>
        <translation>打印机名称</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>No printer of this series has that name.</source>
        <translation>该系列中没有此名称的打印机。</translation>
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
        <translation>高级支撑设置</translation>
    </message>
    <message>
        <source>Cross Width</source>
        <translation>交叉宽度</translation>
    </message>
    <message>
        <source>Cross Start Height</source>
        <translation>交叉起始高度</translation>
    </message>
    <message>
        <source>Overhangs Only</source>
        <translation>仅悬垂部分</translation>
    </message>
    <message>
        <source>Guide Plate Support</source>
        <translation>导板支撑</translation>
    </message>
</context>
<context>
    <name>AutoUpdateDownloadDlg</name>
    <message>
        <source>Updated</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>共</source>
        <translation>共 </translation>
    </message>
    <message>
        <source>The download is complete and you can start the installation!</source>
        <translation>下载完成，可以开始安装！</translation>
    </message>
    <message>
        <source>The download failed.</source>
        <translation>下载失败。</translation>
    </message>
    <message>
        <source>During the update, the software will be closed. Please wait for a moment and the software will automatically restart. Hot update will not delete user configurations.</source>
        <translation>更新期间软件将会关闭。请稍候，软件将自动重启。热更新不会删除用户配置。</translation>
    </message>
    <message>
        <source>After the download is complete, the update is automatically performed</source>
        <translation>下载完成后将自动执行更新</translation>
    </message>
    <message>
        <source>Install and restart</source>
        <translation>安装并重启</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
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
        <translation>确定</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>提示</translation>
    </message>
</context>
<context>
    <name>CAboutUsDlg</name>
    <message>
        <source>About Us</source>
        <translation>关于我们</translation>
    </message>
    <message>
        <source>aboutusdialog_webside</source>
        <translation>网站</translation>
    </message>
    <message>
        <source>aboutusdialog_email</source>
        <translation>邮箱</translation>
    </message>
    <message>
        <source>aboutusdialog_telephone</source>
        <translation>电话</translation>
    </message>
</context>
<context>
    <name>Clone</name>
    <message>
        <source>Clone</source>
        <translation>克隆</translation>
    </message>
    <message>
        <source>Copies</source>
        <translation>数量</translation>
    </message>
</context>
<context>
    <name>CloudAndWifiDlg</name>
    <message>
        <source>Print Control</source>
        <translation>打印控制</translation>
    </message>
    <message>
        <source>Printer port</source>
        <translation>打印机端口</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
</context>
<context>
    <name>CloudPage</name>
    <message>
        <source>The default path for downloading models in Orvane Cloud.</source>
        <translation>从 Orvane 云下载模型的默认路径。</translation>
    </message>
    <message>
        <source>Automatically log out when exiting the software</source>
        <translation>退出软件时自动退出登录</translation>
    </message>
</context>
<context>
    <name>CusPreferenceObject</name>
    <message>
        <source>Preferences</source>
        <translation>偏好设置</translation>
    </message>
</context>
<context>
    <name>CustomDialogObject</name>
    <message>
        <source>Delete selected supports?</source>
        <translation>删除所选支撑？</translation>
    </message>
</context>
<context>
    <name>DeleteSupportDlg</name>
    <message>
        <source>Delete Support?Support can&apos;t be restored</source>
        <translation>删除支撑？支撑删除后无法恢复</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>DeviceCard</name>
    <message>
        <source>Stop the print? It cannot be continued.</source>
        <translation>停止打印？停止后将无法继续。</translation>
    </message>
    <message>
        <source>Sending</source>
        <translation>正在发送</translation>
    </message>
    <message>
        <source>No file has been sent yet</source>
        <translation>尚未发送文件</translation>
    </message>
    <message>
        <source>Layer %1 of %2, %3 left</source>
        <translation>第 %1/%2 层，剩余 %3</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
</context>
<context>
    <name>DeviceRow</name>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
</context>
<context>
    <name>DeviceTable</name>
    <message>
        <source>IP address</source>
        <translation>IP 地址</translation>
    </message>
    <message>
        <source>Printer Name</source>
        <translation>打印机名称</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
</context>
<context>
    <name>DialogContext</name>
    <message>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Layer Thickness</source>
        <translation>层厚</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>DownloadManagerDlg</name>
    <message>
        <source>Downloads</source>
        <translation>下载</translation>
    </message>
</context>
<context>
    <name>EditMenu</name>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>取消全选</translation>
    </message>
</context>
<context>
    <name>EmptySceneHint</name>
    <message>
        <source>Start with a model</source>
        <translation>从一个模型开始</translation>
    </message>
    <message>
        <source>Drop STL files here, or open them.</source>
        <translation>将 STL 文件拖放到此处，或打开文件。</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>打开文件</translation>
    </message>
</context>
<context>
    <name>FileList</name>
    <message>
        <source>Nothing here yet</source>
        <translation>暂无内容</translation>
    </message>
</context>
<context>
    <name>FileMenu</name>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation>打开项目</translation>
    </message>
    <message>
        <source>Open Recent Files</source>
        <translation>最近打开的文件</translation>
    </message>
    <message>
        <source>Open Recent Projects</source>
        <translation>最近打开的项目</translation>
    </message>
    <message>
        <source>Save STL</source>
        <translation>保存 STL</translation>
    </message>
    <message>
        <source>Merge Export</source>
        <translation>合并导出</translation>
    </message>
    <message>
        <source>Respective Exports</source>
        <translation>分别导出</translation>
    </message>
    <message>
        <source>Save Project As</source>
        <translation>项目另存为</translation>
    </message>
    <message>
        <source>Standard Model</source>
        <translation>标准模型</translation>
    </message>
</context>
<context>
    <name>FlowButtons</name>
    <message>
        <source>Parameters have been changed. Do you want to save?</source>
        <translation>参数已更改。是否保存？</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>Send to Printer</source>
        <translation>发送到打印机</translation>
    </message>
    <message>
        <source>Export to local</source>
        <translation>导出到本地</translation>
    </message>
    <message>
        <source>One piece print</source>
        <translation>一键打印</translation>
    </message>
</context>
<context>
    <name>FolderView</name>
    <message>
        <source>No file manager could be started. The folder is:</source>
        <translation>无法启动文件管理器。文件夹位置：</translation>
    </message>
</context>
<context>
    <name>HelpMenu</name>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>偏好设置</translation>
    </message>
    <message>
        <source>Check Update</source>
        <translation>检查更新</translation>
    </message>
    <message>
        <source>View Log</source>
        <translation>查看日志</translation>
    </message>
    <message>
        <source>Online Feedback</source>
        <translation>在线反馈</translation>
    </message>
    <message>
        <source>User Manual</source>
        <translation>用户手册</translation>
    </message>
    <message>
        <source>About Us</source>
        <translation>关于我们</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
</context>
<context>
    <name>HoneycombPanel</name>
    <message>
        <source>Honeycomb</source>
        <translation>蜂窝</translation>
    </message>
    <message>
        <source>Wall thickness</source>
        <translation>壁厚</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>精度</translation>
    </message>
    <message>
        <source>Higher is finer, and slower.</source>
        <translation>数值越高越精细，但速度越慢。</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>柱体</translation>
    </message>
    <message>
        <source>Hexagonal</source>
        <translation>六边形</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>正方形</translation>
    </message>
    <message>
        <source>Column size</source>
        <translation>柱体尺寸</translation>
    </message>
    <message>
        <source>Column gap</source>
        <translation>柱体间隙</translation>
    </message>
    <message>
        <source>Columns up to the top</source>
        <translation>柱体延伸到顶部</translation>
    </message>
    <message>
        <source>Column height</source>
        <translation>柱体高度</translation>
    </message>
    <message>
        <source>Side holes</source>
        <translation>侧孔</translation>
    </message>
    <message>
        <source>Hole spacing</source>
        <translation>孔间距</translation>
    </message>
    <message>
        <source>Each hole is %1 mm across.</source>
        <translation>每个孔的直径为 %1 mm。</translation>
    </message>
    <message>
        <source>Open bottom</source>
        <translation>底部开口</translation>
    </message>
    <message>
        <source>Hollow</source>
        <translation>抽空</translation>
    </message>
</context>
<context>
    <name>ImportImageDlg</name>
    <message>
        <source>Import Image</source>
        <translation>导入图片</translation>
    </message>
    <message>
        <source>Base Height</source>
        <translation>底座高度</translation>
    </message>
    <message>
        <source>Maximum Height</source>
        <translation>最大高度</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>宽度</translation>
    </message>
    <message>
        <source>Relief</source>
        <translation>浮雕</translation>
    </message>
    <message>
        <source>Lighter is higher</source>
        <translation>越亮越高</translation>
    </message>
    <message>
        <source>Darker is higher</source>
        <translation>越暗越高</translation>
    </message>
    <message>
        <source>Smoothing</source>
        <translation>平滑</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>InfoBox</name>
    <message>
        <source>Printer: </source>
        <translation>打印机：</translation>
    </message>
    <message>
        <source>Total Floors: </source>
        <translation>总层数：</translation>
    </message>
    <message>
        <source>Model: </source>
        <translation>模型：</translation>
    </message>
    <message>
        <source>Size: </source>
        <translation>尺寸：</translation>
    </message>
    <message>
        <source>Project: </source>
        <translation>项目：</translation>
    </message>
</context>
<context>
    <name>JobStatusBar</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>LayoutPanel</name>
    <message>
        <source>Auto Layout</source>
        <translation>自动布局</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>间距</translation>
    </message>
    <message>
        <source>Margin</source>
        <translation>边距</translation>
    </message>
    <message>
        <source>Turn models to make room</source>
        <translation>旋转模型以节省空间</translation>
    </message>
    <message>
        <source>Arrange all</source>
        <translation>全部排列</translation>
    </message>
</context>
<context>
    <name>LcdUsageScale</name>
    <message>
        <source>LCD Usage time statistics</source>
        <translation>LCD 使用时间统计</translation>
    </message>
</context>
<context>
    <name>LeftToolBar</name>
    <message>
        <source>Library</source>
        <translation>模型库</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>移动</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>旋转</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>缩放</translation>
    </message>
    <message>
        <source>Clone</source>
        <translation>克隆</translation>
    </message>
    <message>
        <source>Auto Layout</source>
        <translation>自动布局</translation>
    </message>
</context>
<context>
    <name>LetteringPanel</name>
    <message>
        <source>Lettering</source>
        <translation>刻字</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文字</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>尺寸</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>文字样式</translation>
    </message>
    <message>
        <source>Raised</source>
        <translation>凸起</translation>
    </message>
    <message>
        <source>Sunk</source>
        <translation>凹陷</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高度</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>深度</translation>
    </message>
    <message>
        <source>Click on a model to place the text.</source>
        <translation>单击模型以放置文字。</translation>
    </message>
</context>
<context>
    <name>MainMenuBar</name>
    <message>
        <source>More</source>
        <translation>更多</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Open Local Folder</source>
        <translation>打开本地文件夹</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>已保存</translation>
    </message>
    <message>
        <source>The openGL version is too low,which will affect the performance of some software.Please update the graphics card driver.</source>
        <translation>OpenGL 版本过低，会影响部分功能的性能。请更新显卡驱动。</translation>
    </message>
    <message>
        <source>The model exceeds the printing platform</source>
        <translation>模型超出打印平台</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>The project has unsaved changes. Do you want to save it?</source>
        <translation>项目有未保存的更改。是否保存？</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Don&apos;t Save</source>
        <translation>不保存</translation>
    </message>
    <message>
        <source>This is the latest version.</source>
        <translation>当前已是最新版本。</translation>
    </message>
    <message>
        <source>%1,%2?</source>
        <comment>a finding, then a question about it</comment>
        <translation>%1，是否%2？</translation>
    </message>
</context>
<context>
    <name>MessageDlg</name>
    <message>
        <source>Saved Successfully</source>
        <translation>保存成功</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>MessageSkipBtnDlg</name>
    <message>
        <source>Skip</source>
        <translation>跳过</translation>
    </message>
</context>
<context>
    <name>ModelHistoryDlg</name>
    <message>
        <source>Recent Models</source>
        <translation>最近的模型</translation>
    </message>
    <message>
        <source>Models</source>
        <translation>模型</translation>
    </message>
    <message>
        <source>Projects</source>
        <translation>项目</translation>
    </message>
    <message>
        <source>Find more models</source>
        <translation>查找更多模型</translation>
    </message>
</context>
<context>
    <name>ModelLibraryPopup</name>
    <message>
        <source>Library</source>
        <translation>模型库</translation>
    </message>
</context>
<context>
    <name>ModelList</name>
    <message>
        <source>Transparent</source>
        <translation>透明</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>隐藏</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>显示</translation>
    </message>
    <message>
        <source>No models yet</source>
        <translation>暂无模型</translation>
    </message>
</context>
<context>
    <name>MousePage</name>
    <message>
        <source>Box Selection Model</source>
        <translation>框选模型</translation>
    </message>
    <message>
        <source>Hold Left button</source>
        <translation>按住左键</translation>
    </message>
    <message>
        <source>Move Platform</source>
        <translation>平移平台</translation>
    </message>
    <message>
        <source>Hold Middle button</source>
        <translation>按住中键</translation>
    </message>
    <message>
        <source>Zoom in and out</source>
        <translation>放大和缩小</translation>
    </message>
    <message>
        <source>Scroll Middle button</source>
        <translation>滚动滚轮</translation>
    </message>
    <message>
        <source>Rotate Platform</source>
        <translation>旋转平台</translation>
    </message>
    <message>
        <source>Hold Right button</source>
        <translation>按住右键</translation>
    </message>
</context>
<context>
    <name>MovePanel</name>
    <message>
        <source>Move</source>
        <translation>移动</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>居中</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>落到底部</translation>
    </message>
</context>
<context>
    <name>NewProjectMessageDlg</name>
    <message>
        <source>A new project is about to be opened. Do you want to save the existing project before opening it?</source>
        <translation>即将打开新项目。打开前是否保存当前项目？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
</context>
<context>
    <name>NoDevices</name>
    <message>
        <source>Looking for printers on your network...</source>
        <translation>正在搜索网络中的打印机...</translation>
    </message>
    <message>
        <source>Printers of other models are hidden.</source>
        <translation>其他型号的打印机已隐藏。</translation>
    </message>
</context>
<context>
    <name>OnePicePrint</name>
    <message>
        <source>One Pice Print</source>
        <translation>一键打印</translation>
    </message>
    <message>
        <source>The slice file was not saved.</source>
        <translation>切片文件未保存。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
</context>
<context>
    <name>PasswordField</name>
    <message>
        <source>password</source>
        <translation>密码</translation>
    </message>
</context>
<context>
    <name>PathField</name>
    <message>
        <source>Please choose a file</source>
        <translation>请选择文件夹</translation>
    </message>
</context>
<context>
    <name>PedestalDialog</name>
    <message>
        <source>Base Configure</source>
        <translation>底座设置</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高度</translation>
    </message>
    <message>
        <source>Hole Location</source>
        <translation>开孔位置</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Open Up</source>
        <translation>向上开口</translation>
    </message>
    <message>
        <source>Open Down</source>
        <translation>向下开口</translation>
    </message>
    <message>
        <source>Executed</source>
        <translation>执行</translation>
    </message>
</context>
<context>
    <name>PreferenceDlg</name>
    <message>
        <source>Shortcut</source>
        <translation>快捷键</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>鼠标</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Print Param</source>
        <translation>打印参数</translation>
    </message>
    <message>
        <source>Orvane Cloud Settings</source>
        <translation>Orvane 云设置</translation>
    </message>
</context>
<context>
    <name>PrintParamPage</name>
    <message>
        <source>Profile is latest</source>
        <translation>配置已是最新</translation>
    </message>
    <message>
        <source>Profile updates success</source>
        <translation>配置更新成功</translation>
    </message>
    <message>
        <source>There are parameters available for update. Do you want to update them?</source>
        <translation>有可更新的参数。是否更新？</translation>
    </message>
    <message>
        <source>Printer Model</source>
        <translation>打印机型号</translation>
    </message>
    <message>
        <source>Get Update</source>
        <translation>获取更新</translation>
    </message>
    <message>
        <source>Please log in to orvane cloud</source>
        <translation>请登录 Orvane 云</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Export All</source>
        <translation>全部导出</translation>
    </message>
</context>
<context>
    <name>PrinterCard</name>
    <message>
        <source>Added</source>
        <translation>已添加</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>尺寸</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>分辨率</translation>
    </message>
    <message>
        <source>screen size: </source>
        <translation>屏幕尺寸：</translation>
    </message>
</context>
<context>
    <name>PrinterController</name>
    <message>
        <source>The printer &quot;%1&quot; is not known.</source>
        <translation>未知的打印机“%1”。</translation>
    </message>
</context>
<context>
    <name>PrinterList</name>
    <message>
        <source>Devices on the network</source>
        <translation>网络中的设备</translation>
    </message>
    <message>
        <source>No device found</source>
        <translation>未找到设备</translation>
    </message>
</context>
<context>
    <name>PrinterPanel</name>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Resin config exported faild</source>
        <translation>树脂配置导出失败</translation>
    </message>
    <message>
        <source>Resin config exported successfully</source>
        <translation>树脂配置导出成功</translation>
    </message>
    <message>
        <source>All resin configs exported successfully</source>
        <translation>全部树脂配置导出成功</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>打印机</translation>
    </message>
    <message>
        <source>Remove Printer</source>
        <translation>移除打印机</translation>
    </message>
    <message>
        <source>Add Printer</source>
        <translation>添加打印机</translation>
    </message>
    <message>
        <source>Model List</source>
        <translation>模型列表</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Create Model</source>
        <translation>创建模型</translation>
    </message>
    <message>
        <source>Delete Model</source>
        <translation>删除模型</translation>
    </message>
    <message>
        <source>Choose All</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Parameter Config</source>
        <translation>参数配置</translation>
    </message>
    <message>
        <source>No parameter configuration is selected</source>
        <translation>未选择参数配置</translation>
    </message>
    <message>
        <source>Resin Name</source>
        <translation>树脂名称</translation>
    </message>
    <message>
        <source>Layer Thickness</source>
        <translation>层厚</translation>
    </message>
    <message>
        <source>Support Name</source>
        <translation>支撑名称</translation>
    </message>
</context>
<context>
    <name>Project</name>
    <message>
        <source>The file cannot be read.</source>
        <translation>无法读取该文件。</translation>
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
        <translation>清除历史记录</translation>
    </message>
</context>
<context>
    <name>RepairDlg</name>
    <message>
        <source>Model Repair</source>
        <translation>模型修复</translation>
    </message>
    <message>
        <source>Faces</source>
        <translation>面片</translation>
    </message>
    <message>
        <source>Vertices</source>
        <translation>顶点</translation>
    </message>
    <message>
        <source>Shells</source>
        <translation>壳体</translation>
    </message>
    <message>
        <source>Reversed faces</source>
        <translation>反向面</translation>
    </message>
    <message>
        <source>Bad edges</source>
        <translation>错误边</translation>
    </message>
    <message>
        <source>Holes</source>
        <translation>孔洞</translation>
    </message>
    <message>
        <source>Intersecting faces</source>
        <translation>相交面</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>修复</translation>
    </message>
</context>
<context>
    <name>RepairMenu</name>
    <message>
        <source>Repair</source>
        <translation>修复</translation>
    </message>
    <message>
        <source>Add Base</source>
        <translation>添加底座</translation>
    </message>
    <message>
        <source>Model Repair</source>
        <translation>模型修复</translation>
    </message>
</context>
<context>
    <name>ResinParameters</name>
    <message>
        <source>Global settings</source>
        <translation>全局设置</translation>
    </message>
    <message>
        <source>Exposure Time</source>
        <translation>曝光时间</translation>
    </message>
    <message>
        <source>Rising Height</source>
        <translation>抬升高度</translation>
    </message>
    <message>
        <source>Motor Speed</source>
        <translation>电机速度</translation>
    </message>
    <message>
        <source>Light-off Delay</source>
        <translation>灭灯延时</translation>
    </message>
    <message>
        <source>Bottom part</source>
        <translation>底层</translation>
    </message>
    <message>
        <source>Initial Exposure</source>
        <translation>底层曝光时间</translation>
    </message>
    <message>
        <source>Bottom Layer Count</source>
        <translation>底层层数</translation>
    </message>
    <message>
        <source>Cushion layer</source>
        <translation>缓冲层</translation>
    </message>
    <message>
        <source>Cushion layer height</source>
        <translation>缓冲层高度</translation>
    </message>
    <message>
        <source>Cushion layer Motor Speed</source>
        <translation>缓冲层电机速度</translation>
    </message>
    <message>
        <source>Cushion layer Turn off Delay</source>
        <translation>缓冲层灭灯延时</translation>
    </message>
    <message>
        <source>Advance settings</source>
        <translation>高级设置</translation>
    </message>
    <message>
        <source>X-axis Shrinkage Compensation</source>
        <translation>X 轴收缩补偿</translation>
    </message>
    <message>
        <source>Y-axis Shrinkage Compensation</source>
        <translation>Y 轴收缩补偿</translation>
    </message>
    <message>
        <source>Z-axis Shrinkage Compensation</source>
        <translation>Z 轴收缩补偿</translation>
    </message>
    <message>
        <source>XY-axis Contour Compensation</source>
        <translation>XY 轴轮廓补偿</translation>
    </message>
    <message>
        <source>Enable Z-axis Penetration Compensation</source>
        <translation>启用 Z 轴穿透补偿</translation>
    </message>
    <message>
        <source>Z-axis Penetration Compensation</source>
        <translation>Z 轴穿透补偿</translation>
    </message>
    <message>
        <source>Enable Anti-aliasing</source>
        <translation>启用抗锯齿</translation>
    </message>
    <message>
        <source>Gray Value Range</source>
        <translation>灰度值范围</translation>
    </message>
    <message>
        <source>Image Blur</source>
        <translation>图像模糊</translation>
    </message>
    <message>
        <source>Image Blurred Pixels</source>
        <translation>模糊像素数</translation>
    </message>
    <message>
        <source>GPU Acceleration</source>
        <translation>GPU 加速</translation>
    </message>
</context>
<context>
    <name>RotatePanel</name>
    <message>
        <source>Rotate</source>
        <translation>旋转</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
</context>
<context>
    <name>SavePage</name>
    <message>
        <source>The default save path when exporting the model file</source>
        <translation>导出模型文件时的默认保存路径</translation>
    </message>
    <message>
        <source>The default save path when exporting the slice file</source>
        <translation>导出切片文件时的默认保存路径</translation>
    </message>
    <message>
        <source>Export the project file to the slice folder while exporting the slices.</source>
        <translation>导出切片时，同时将项目文件导出到切片文件夹。</translation>
    </message>
</context>
<context>
    <name>ScalePanel</name>
    <message>
        <source>Scale</source>
        <translation>缩放</translation>
    </message>
    <message>
        <source>Keep proportions</source>
        <translation>等比例</translation>
    </message>
    <message>
        <source>Fit to platform</source>
        <translation>适应平台</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
</context>
<context>
    <name>SceneMenu</name>
    <message>
        <source>Choose all</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Delete all</source>
        <translation>全部删除</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>打开文件</translation>
    </message>
    <message>
        <source>Recent Models</source>
        <translation>最近的模型</translation>
    </message>
    <message>
        <source>View ISO</source>
        <translation>等轴测视图</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>全部显示</translation>
    </message>
</context>
<context>
    <name>SelectParameterDlg</name>
    <message>
        <source>Param select</source>
        <translation>参数选择</translation>
    </message>
    <message>
        <source>Param name</source>
        <translation>参数名称</translation>
    </message>
    <message>
        <source>Deletes</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Layer Thickness</source>
        <translation>层厚</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>另存为</translation>
    </message>
    <message>
        <source>More Param</source>
        <translation>更多参数</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
</context>
<context>
    <name>SelectionMenu</name>
    <message>
        <source>Rotate</source>
        <translation>旋转</translation>
    </message>
    <message>
        <source>Lay Flat</source>
        <translation>放平</translation>
    </message>
    <message>
        <source>Auto Layout</source>
        <translation>自动布局</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>隐藏</translation>
    </message>
    <message>
        <source>Hide unselected</source>
        <translation>隐藏未选中</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>全部显示</translation>
    </message>
</context>
<context>
    <name>ShortcutPage</name>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>New Project</source>
        <translation>新建项目</translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation>打开项目</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>保存项目</translation>
    </message>
    <message>
        <source>Ctrl + Shlft + S</source>
        <translation>Ctrl + Shift + S</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>打开文件</translation>
    </message>
    <message>
        <source>Save Model</source>
        <translation>保存模型</translation>
    </message>
    <message>
        <source>Recent Models</source>
        <translation>最近的模型</translation>
    </message>
    <message>
        <source>Model Library</source>
        <translation>模型库</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>功能</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>移动</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>旋转</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>缩放</translation>
    </message>
    <message>
        <source>Clone</source>
        <translation>克隆</translation>
    </message>
    <message>
        <source>Auto Layout</source>
        <translation>自动布局</translation>
    </message>
    <message>
        <source>Lay Flat</source>
        <translation>放平</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>镜像</translation>
    </message>
    <message>
        <source>Easy-to-use</source>
        <translation>便捷操作</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>居中</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>落到底部</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>Move selected models X positive</source>
        <translation>选中模型沿 X 轴正向移动</translation>
    </message>
    <message>
        <source>Move selected models X negative</source>
        <translation>选中模型沿 X 轴负向移动</translation>
    </message>
    <message>
        <source>Move selected models Y positive</source>
        <translation>选中模型沿 Y 轴正向移动</translation>
    </message>
    <message>
        <source>Move selected models Y negative</source>
        <translation>选中模型沿 Y 轴负向移动</translation>
    </message>
    <message>
        <source>Rotate model CW on Z-axis.</source>
        <translation>绕 Z 轴顺时针旋转模型</translation>
    </message>
    <message>
        <source>Rotate model CCW on Z-axis.</source>
        <translation>绕 Z 轴逆时针旋转模型</translation>
    </message>
    <message>
        <source>Rotate model CW on X-axis.</source>
        <translation>绕 X 轴顺时针旋转模型</translation>
    </message>
    <message>
        <source>Rotate model CCW on X-axis.</source>
        <translation>绕 X 轴逆时针旋转模型</translation>
    </message>
    <message>
        <source>Rotate model CW on Y-axis.</source>
        <translation>绕 Y 轴顺时针旋转模型</translation>
    </message>
    <message>
        <source>Rotate model CCW on Y-axis.</source>
        <translation>绕 Y 轴逆时针旋转模型</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Views</source>
        <translation>视图</translation>
    </message>
    <message>
        <source>View ISO</source>
        <translation>等轴测视图</translation>
    </message>
    <message>
        <source>View Top</source>
        <translation>俯视图</translation>
    </message>
    <message>
        <source>View Bottom</source>
        <translation>仰视图</translation>
    </message>
    <message>
        <source>View Left</source>
        <translation>左视图</translation>
    </message>
    <message>
        <source>View Right</source>
        <translation>右视图</translation>
    </message>
    <message>
        <source>View Front</source>
        <translation>前视图</translation>
    </message>
    <message>
        <source>View Back</source>
        <translation>后视图</translation>
    </message>
    <message>
        <source>2D section Upward</source>
        <translation>2D 截面向上</translation>
    </message>
    <message>
        <source>2D section Downward</source>
        <translation>2D 截面向下</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>缩小</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Select All Models</source>
        <translation>选择所有模型</translation>
    </message>
    <message>
        <source>Select/Deselect Model</source>
        <translation>选择/取消选择模型</translation>
    </message>
    <message>
        <source>Ctrl + 左键</source>
        <translation>Ctrl + 左键</translation>
    </message>
</context>
<context>
    <name>SliceFlow</name>
    <message>
        <source>There is nothing to print on the platform.</source>
        <translation>平台上没有可打印的内容。</translation>
    </message>
    <message>
        <source>Slicing could not be started.</source>
        <translation>无法开始切片。</translation>
    </message>
</context>
<context>
    <name>SliceTransDlg</name>
    <message>
        <source>Printer Management</source>
        <translation>打印机管理</translation>
    </message>
    <message>
        <source>Slice file name</source>
        <translation>切片文件名</translation>
    </message>
    <message>
        <source>   Ip Address</source>
        <translation>   IP 地址</translation>
    </message>
    <message>
        <source>Only the device of the current model is displayed</source>
        <translation>仅显示当前型号的设备</translation>
    </message>
    <message>
        <source>Slice files saved as</source>
        <translation>切片文件另存为</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>SlicerParamCfgPage</name>
    <message>
        <source>Select Param</source>
        <translation>选择参数</translation>
    </message>
    <message>
        <source>Auto Layout....</source>
        <translation>正在自动布局...</translation>
    </message>
    <message>
        <source>Slice....</source>
        <translation>正在切片...</translation>
    </message>
    <message>
        <source>Select Param....</source>
        <translation>正在选择参数...</translation>
    </message>
    <message>
        <source>Add Support....</source>
        <translation>正在添加支撑...</translation>
    </message>
    <message>
        <source>Exporter....</source>
        <translation>正在导出...</translation>
    </message>
    <message>
        <source>Exporter Complete!</source>
        <translation>导出完成！</translation>
    </message>
</context>
<context>
    <name>StandardModels</name>
    <message>
        <source>Cube</source>
        <translation>立方体</translation>
    </message>
    <message>
        <source>Sphere</source>
        <translation>球体</translation>
    </message>
    <message>
        <source>Cylinder</source>
        <translation>圆柱</translation>
    </message>
    <message>
        <source>Cone</source>
        <translation>圆锥</translation>
    </message>
    <message>
        <source>Tube</source>
        <translation>圆管</translation>
    </message>
    <message>
        <source>Torus</source>
        <translation>圆环</translation>
    </message>
</context>
<context>
    <name>StateLabel</name>
    <message>
        <source>Free</source>
        <translation>空闲</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>已暂停</translation>
    </message>
    <message>
        <source>Transmission Stopped</source>
        <translation>传输已停止</translation>
    </message>
    <message>
        <source>Sending</source>
        <translation>正在发送</translation>
    </message>
    <message>
        <source>Send Complete</source>
        <translation>发送完成</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>正在打印</translation>
    </message>
    <message>
        <source>Pausing...</source>
        <translation>正在暂停...</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>已停止</translation>
    </message>
    <message>
        <source>Stopping...</source>
        <translation>正在停止...</translation>
    </message>
    <message>
        <source>Print Completed</source>
        <translation>打印完成</translation>
    </message>
    <message>
        <source>Password error</source>
        <translation>密码错误</translation>
    </message>
    <message>
        <source>Device is busy</source>
        <translation>设备忙</translation>
    </message>
    <message>
        <source>Transmission is busy, please try again later!</source>
        <translation>正在传输，请稍后再试！</translation>
    </message>
    <message>
        <source>Verificating</source>
        <translation>正在校验</translation>
    </message>
    <message>
        <source>Verification Failed</source>
        <translation>校验失败</translation>
    </message>
    <message>
        <source>Print Failed</source>
        <translation>打印失败</translation>
    </message>
    <message>
        <source>Starting...</source>
        <translation>正在启动...</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>已断开连接</translation>
    </message>
    <message>
        <source>Unknown Error</source>
        <translation>未知错误</translation>
    </message>
    <message>
        <source>Password required</source>
        <translation>需要密码</translation>
    </message>
</context>
<context>
    <name>StatusMessage</name>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>StlFile</name>
    <message>
        <source>The file cannot be read.</source>
        <translation>无法读取该文件。</translation>
    </message>
    <message>
        <source>The file is damaged or is not an STL file.</source>
        <translation>文件已损坏或不是 STL 文件。</translation>
    </message>
    <message>
        <source>The file holds no triangles.</source>
        <translation>文件中没有三角形。</translation>
    </message>
</context>
<context>
    <name>SupportPanel</name>
    <message>
        <source>This operation will delete the support.Do you want to continue?</source>
        <translation>此操作将删除支撑。是否继续？</translation>
    </message>
    <message>
        <source>Support config exported successfully</source>
        <translation>支撑配置导出成功</translation>
    </message>
    <message>
        <source>All support configs exported successfully</source>
        <translation>全部支撑配置导出成功</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>支撑</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>高级</translation>
    </message>
    <message>
        <source>Support Config</source>
        <translation>支撑配置</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Delete current support configuration?</source>
        <translation>删除当前支撑配置？</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>ExportAll</source>
        <translation>全部导出</translation>
    </message>
    <message>
        <source>Height from Platform</source>
        <translation>离平台高度</translation>
    </message>
    <message>
        <source>Touch Tip Distance</source>
        <translation>触点间距</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>角度</translation>
    </message>
    <message>
        <source>Add Base</source>
        <translation>添加底座</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>顶部</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>中部</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>底部</translation>
    </message>
    <message>
        <source>Base</source>
        <translation>底座</translation>
    </message>
    <message>
        <source>Top Shape</source>
        <translation>顶部形状</translation>
    </message>
    <message>
        <source>Cone</source>
        <translation>圆锥</translation>
    </message>
    <message>
        <source>Upper Diameter</source>
        <translation>上端直径</translation>
    </message>
    <message>
        <source>Lower Diameter</source>
        <translation>下端直径</translation>
    </message>
    <message>
        <source>Top Length</source>
        <translation>顶部长度</translation>
    </message>
    <message>
        <source>Contact Shape</source>
        <translation>触点形状</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Sphere</source>
        <translation>球体</translation>
    </message>
    <message>
        <source>Contact Diameter</source>
        <translation>触点直径</translation>
    </message>
    <message>
        <source>Contact Depth</source>
        <translation>触点深度</translation>
    </message>
    <message>
        <source>Middle Shape</source>
        <translation>中部形状</translation>
    </message>
    <message>
        <source>Cylinder</source>
        <translation>圆柱</translation>
    </message>
    <message>
        <source>Middle Diameter</source>
        <translation>中部直径</translation>
    </message>
    <message>
        <source>Small Pillar Shape</source>
        <translation>小支柱形状</translation>
    </message>
    <message>
        <source>Prism</source>
        <translation>棱柱</translation>
    </message>
    <message>
        <source>Small Pillar Diameter</source>
        <translation>小支柱直径</translation>
    </message>
    <message>
        <source>Bottom Shape</source>
        <translation>底部形状</translation>
    </message>
    <message>
        <source>Cube</source>
        <translation>立方体</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>厚度</translation>
    </message>
    <message>
        <source>Base Shape</source>
        <translation>底座形状</translation>
    </message>
    <message>
        <source>Skate</source>
        <translation>滑板</translation>
    </message>
    <message>
        <source>Base Scale</source>
        <translation>底座比例</translation>
    </message>
    <message>
        <source>Auto Support</source>
        <translation>自动支撑</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>全部删除</translation>
    </message>
    <message>
        <source>Manual Support</source>
        <translation>手动支撑</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>完成</translation>
    </message>
</context>
<context>
    <name>ToolHint</name>
    <message>
        <source>Mirror along</source>
        <translation>镜像方向</translation>
    </message>
    <message>
        <source>Select a model first.</source>
        <translation>请先选择模型。</translation>
    </message>
</context>
<context>
    <name>ToolPanel</name>
    <message>
        <source>Select a model first.</source>
        <translation>请先选择模型。</translation>
    </message>
</context>
<context>
    <name>TopToolBar</name>
    <message>
        <source>Hole</source>
        <translation>打孔</translation>
    </message>
    <message>
        <source>Hollow part</source>
        <translation>抽空</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>切割</translation>
    </message>
    <message>
        <source>Lettering</source>
        <translation>刻字</translation>
    </message>
    <message>
        <source>Ranging</source>
        <translation>测距</translation>
    </message>
    <message>
        <source>Lay Flat</source>
        <translation>放平</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>镜像</translation>
    </message>
    <message>
        <source>Honeycomb</source>
        <translation>蜂窝</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>保存项目</translation>
    </message>
    <message>
        <source>Recent Models</source>
        <translation>最近的模型</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source> (Ctrl+Z))</source>
        <translation> (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Print Control</source>
        <translation>打印控制</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>账号</translation>
    </message>
</context>
<context>
    <name>UpdateDlg</name>
    <message>
        <source>Release Notes</source>
        <translation>更新说明</translation>
    </message>
    <message>
        <source>Check for updates when the software starts.</source>
        <translation>软件启动时检查更新。</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>跳过</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
</context>
<context>
    <name>UploadFinishedNoteDlg</name>
    <message>
        <source>Update completed</source>
        <translation>更新完成</translation>
    </message>
    <message>
        <source>The version upgrade is completed, thank you for your continued support!</source>
        <translation>版本升级已完成，感谢您一直以来的支持！</translation>
    </message>
    <message>
        <source>Release Notes</source>
        <translation>更新说明</translation>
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
        <translation>无法写入“%1”。文件夹可能是只读的，或磁盘已满。</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot;. %2</source>
        <translation>无法打开“%1”。%2</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>无法读取该文件。</translation>
    </message>
    <message>
        <source>The file is damaged or of another kind.</source>
        <translation>文件已损坏或类型不符。</translation>
    </message>
</context>
<context>
    <name>VestaBox</name>
    <message>
        <source>offical_introduction</source>
        <translation>一款面向树脂 3D 打印机的切片软件：摆放、抽空模型并添加支撑，然后切片并发送到打印机。</translation>
    </message>
    <message>
        <source>offical_legal_notice</source>
        <translation>本软件使用 Qt 构建，Qt 依据 GNU 宽通用公共许可证（LGPL）第 3 版使用。</translation>
    </message>
</context>
<context>
    <name>ViewButtons</name>
    <message>
        <source>View ISO</source>
        <translation>等轴测视图</translation>
    </message>
    <message>
        <source>Perspective View</source>
        <translation>透视视图</translation>
    </message>
    <message>
        <source>Orthogonal View</source>
        <translation>正交视图</translation>
    </message>
</context>
<context>
    <name>ViewCube</name>
    <message>
        <source>Top</source>
        <translation>上</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>下</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>前</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>后</translation>
    </message>
</context>
<context>
    <name>ViewMenu</name>
    <message>
        <source>ShowModelFace</source>
        <translation>面</translation>
    </message>
    <message>
        <source>ShowModelLine</source>
        <translation>线</translation>
    </message>
    <message>
        <source>ShowModelFaceLine</source>
        <translation>面和线</translation>
    </message>
    <message>
        <source>View</source>
        <translation>视图</translation>
    </message>
</context>
<context>
    <name>WorkFlowBar</name>
    <message>
        <source>Prepare</source>
        <translation>准备</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>参数</translation>
    </message>
    <message>
        <source>Supports</source>
        <translation>支撑</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>布局</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
</context>
<context>
    <name>hollowPanel</name>
    <message>
        <source>Hollow part</source>
        <translation>抽空</translation>
    </message>
    <message>
        <source>Wall thickness</source>
        <translation>壁厚</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>精度</translation>
    </message>
    <message>
        <source>Higher is finer, and slower.</source>
        <translation>数值越高越精细，但速度越慢。</translation>
    </message>
    <message>
        <source>Infill</source>
        <translation>填充</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Cross pillars</source>
        <translation>十字支柱</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>密度</translation>
    </message>
    <message>
        <source>Open bottom</source>
        <translation>底部开口</translation>
    </message>
    <message>
        <source>Hollow</source>
        <translation>抽空</translation>
    </message>
    <message>
        <source>Fill solid</source>
        <translation>填实</translation>
    </message>
</context>
<context>
    <name>info</name>
    <message>
        <source>Hole</source>
        <translation>打孔</translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation>直径</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>深度</translation>
    </message>
    <message>
        <source>Click on a model to drill a hole into it.</source>
        <translation>单击模型以在其上打孔。</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::BaseCommand</name>
    <message>
        <source>Adding a base</source>
        <translation>正在添加底座</translation>
    </message>
    <message>
        <source>The cavity of %1 is now closed and would trap resin: drill a drain hole with &quot;Hole&quot;.</source>
        <translation>%1 的空腔现已封闭，会积存树脂：请用“打孔”打一个排液孔。</translation>
    </message>
    <message>
        <source>Adding a base was cancelled; the models are as they were.</source>
        <translation>已取消添加底座，模型保持原样。</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::Commands</name>
    <message>
        <source>Save STL</source>
        <translation>保存 STL</translation>
    </message>
    <message>
        <source>Saving models</source>
        <translation>正在保存模型</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::ConfigurationManager</name>
    <message>
        <source>The support settings could not be written to &quot;%1&quot;.</source>
        <translation>无法将支撑设置写入“%1”。</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::DLPSupportOp</name>
    <message>
        <source>Click the model to add a support. Press E to move supports.</source>
        <translation>单击模型添加支撑。按 E 键移动支撑。</translation>
    </message>
    <message>
        <source>Click a support to delete it, or drag a rectangle and press Delete.</source>
        <translation>单击支撑将其删除，或拖出矩形框后按 Delete 键。</translation>
    </message>
    <message>
        <source>Drag a support by its tip to move it.</source>
        <translation>拖动支撑的顶端来移动它。</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::DistanceTool</name>
    <message>
        <source>Click two points to measure the distance between them</source>
        <translation>单击两点以测量它们之间的距离</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::DrillTool</name>
    <message>
        <source>Drilling a hole</source>
        <translation>正在打孔</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::FlattenTool</name>
    <message>
        <source>Click the face that is to lie on the platform</source>
        <translation>单击要贴在平台上的面</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::HollowTool</name>
    <message>
        <source>The cavity of %1 is closed and would trap resin: drill a drain hole with &quot;Hole&quot;.</source>
        <translation>%1 的空腔是封闭的，会积存树脂：请用“打孔”打一个排液孔。</translation>
    </message>
    <message>
        <source>Hollowing was cancelled; the models are as they were.</source>
        <translation>已取消抽空，模型保持原样。</translation>
    </message>
    <message>
        <source>Filling models</source>
        <translation>正在填实模型</translation>
    </message>
    <message>
        <source>Hollowing models</source>
        <translation>正在抽空模型</translation>
    </message>
    <message>
        <source>Hollowing left %1 edges of %2 open, where it could not close the surface: check the model before printing, or try another wall thickness.</source>
        <translation>抽空时未能封闭表面，%2 有 %1 条边仍然开放：请在打印前检查模型，或换一个壁厚再试。</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::HoneycombTool</name>
    <message>
        <source>Hollowing models into columns</source>
        <translation>正在将模型抽空为柱体</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::InfoProvider</name>
    <message>
        <source>%1 models</source>
        <translation>%1 个模型</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::LayoutTool</name>
    <message>
        <source>Not all models fit on the platform. The rest were put behind it.</source>
        <translation>并非所有模型都能放在平台上，其余模型已放在平台后方。</translation>
    </message>
    <message>
        <source>Arranging models</source>
        <translation>正在排列模型</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::LetterTool</name>
    <message>
        <source>Type a text first.</source>
        <translation>请先输入文字。</translation>
    </message>
    <message>
        <source>Writing letters</source>
        <translation>正在刻字</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::ModelLoader</name>
    <message>
        <source>Loading models</source>
        <translation>正在加载模型</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::PrinterController</name>
    <message>
        <source>Resin profiles</source>
        <translation>树脂配置</translation>
    </message>
    <message>
        <source>Some stored printers or resin profiles are damaged. The file was kept as &quot;%1&quot;.</source>
        <translation>部分已保存的打印机或树脂配置已损坏。原文件已保留为“%1”。</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>The profile was imported for the printer &quot;%1&quot;.</source>
        <translation>已为打印机“%1”导入配置。</translation>
    </message>
    <message>
        <source>There is no resin profile in &quot;%1&quot;.</source>
        <translation>“%1”中没有树脂配置。</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>另存为</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Input can not be empty</source>
        <translation>输入不能为空</translation>
    </message>
    <message>
        <source>This name already exists</source>
        <translation>该名称已存在</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::Project</name>
    <message>
        <source>Projects</source>
        <translation>项目</translation>
    </message>
    <message>
        <source>Saving the project</source>
        <translation>正在保存项目</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>保存项目</translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation>打开项目</translation>
    </message>
    <message>
        <source>Opening the project</source>
        <translation>正在打开项目</translation>
    </message>
    <message>
        <source>The project&apos;s printer and resin were not taken over. %1</source>
        <translation>未沿用项目中的打印机和树脂。%1</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::RepairCommand</name>
    <message>
        <source>Checking models</source>
        <translation>正在检查模型</translation>
    </message>
    <message>
        <source>Repairing models</source>
        <translation>正在修复模型</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::SliceFlow</name>
    <message>
        <source>No parameter configuration is selected</source>
        <translation>未选择参数配置</translation>
    </message>
    <message>
        <source>Preparing models</source>
        <translation>正在准备模型</translation>
    </message>
    <message>
        <source>Slicing</source>
        <translation>正在切片</translation>
    </message>
    <message>
        <source>Export to local</source>
        <translation>导出到本地</translation>
    </message>
    <message>
        <source>Slice files</source>
        <translation>切片文件</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be used as a file name.</source>
        <translation>“%1”不能用作文件名。</translation>
    </message>
    <message>
        <source>Saving a copy</source>
        <translation>正在保存副本</translation>
    </message>
    <message>
        <source>What exceeds the printing platform will be cut off: %1. Continue?</source>
        <translation>超出打印平台的部分将被切除：%1。是否继续？</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::SplitTool</name>
    <message>
        <source>Select one model to split.</source>
        <translation>请选择一个要切割的模型。</translation>
    </message>
    <message>
        <source>Splitting a model</source>
        <translation>正在切割模型</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::SupportConfigController</name>
    <message>
        <source>Import support configurations</source>
        <translation>导入支撑配置</translation>
    </message>
    <message>
        <source>Export support configuration</source>
        <translation>导出支撑配置</translation>
    </message>
    <message>
        <source>Export all support configurations</source>
        <translation>导出全部支撑配置</translation>
    </message>
    <message>
        <source>The folder cannot be read, so the support configurations in it are not offered.</source>
        <translation>无法读取该文件夹，因此其中的支撑配置不可用。</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::TcpPrinter</name>
    <message>
        <source>&quot;%1&quot; could not be sent to &quot;%2&quot;.</source>
        <translation>无法将“%1”发送到“%2”。</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::ToolTips</name>
    <message>
        <source>Drag a model, or type its position.</source>
        <translation>拖动模型，或输入其位置。</translation>
    </message>
    <message>
        <source>Arrange all models on the platform.</source>
        <translation>将所有模型排列在平台上。</translation>
    </message>
    <message>
        <source>Drill a hole through which resin can drain.</source>
        <translation>打一个可排出树脂的孔。</translation>
    </message>
    <message>
        <source>Save resin by leaving only a wall.</source>
        <translation>仅保留外壁以节省树脂。</translation>
    </message>
    <message>
        <source>Cut a model in two.</source>
        <translation>将模型一分为二。</translation>
    </message>
    <message>
        <source>Raise or sink a text on the surface.</source>
        <translation>在表面上凸起或凹刻文字。</translation>
    </message>
    <message>
        <source>Measure the distance between two points.</source>
        <translation>测量两点之间的距离。</translation>
    </message>
    <message>
        <source>Turn a face of your choice down onto the platform.</source>
        <translation>将所选的面朝下放到平台上。</translation>
    </message>
    <message>
        <source>Fill a model with hollow columns.</source>
        <translation>用空心柱填充模型内部。</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::TransferModel</name>
    <message>
        <source>The chosen printer is no longer ready. Nothing was sent.</source>
        <translation>所选打印机已不再就绪，未发送任何内容。</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::WebSocketPrinter</name>
    <message>
        <source>The connection to &quot;%1&quot; was lost. Sending goes on when the printer is back.</source>
        <translation>与“%1”的连接已断开。打印机恢复后将继续发送。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be sent to &quot;%2&quot;.</source>
        <translation>无法将“%1”发送到“%2”。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; did not pass the check of &quot;%2&quot;.</source>
        <translation>“%1”未通过“%2”的校验。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has refused the command.</source>
        <translation>“%1”拒绝了该命令。</translation>
    </message>
</context>
<context>
    <name>split</name>
    <message>
        <source>Split</source>
        <translation>切割</translation>
    </message>
    <message>
        <source>Across</source>
        <translation>切割轴</translation>
    </message>
    <message>
        <source>At</source>
        <translation>位置</translation>
    </message>
</context>
<context>
    <name>supportbay::SupportWorkFlow</name>
    <message>
        <source>The support points of %1 could not be saved, so its supports will not be printed. They come back when you return to the support step.</source>
        <translation>%1 的支撑点无法保存，因此其支撑不会被打印。返回支撑步骤后支撑会恢复。</translation>
    </message>
    <message>
        <source>The support points of %1 could not be saved.</source>
        <translation>无法保存 %1 的支撑点。</translation>
    </message>
</context>
<context>
    <name>zvkernel::AccountService</name>
    <message>
        <source>This edition has no cloud service.</source>
        <translation>此版本不提供云服务。</translation>
    </message>
</context>
<context>
    <name>zvkernel::IoManager</name>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Models and projects</source>
        <translation>模型和项目</translation>
    </message>
</context>
<context>
    <name>zvkernel::JobExecutor</name>
    <message>
        <source>There is not enough memory for this operation.</source>
        <translation>内存不足，无法执行此操作。</translation>
    </message>
    <message>
        <source>The operation failed.</source>
        <translation>操作失败。</translation>
    </message>
</context>
</TS>
