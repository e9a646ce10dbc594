<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>AccountDlg</name>
    <message>
        <source>Account</source>
        <translation>帳號</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密碼</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>登出</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>登入</translation>
    </message>
</context>
<context>
    <name>Actions</name>
    <message>
        <source>New Project</source>
        <translation>新增專案</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開啟</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>儲存專案</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>結束</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>復原</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Delete Model</source>
        <translation>刪除模型</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全選</translation>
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
        <translation>模型過大或過小，是否縮放至合適的尺寸？</translation>
    </message>
    <message>
        <source>Delete model</source>
        <translation>刪除模型</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>忽略</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>AddPrinterDlg</name>
    <message>
        <source>Add Printer</source>
        <translation>新增印表機</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>系列</translation>
    </message>
    <message>
        <source>Printer Name</source>
        <translation>印表機名稱</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜尋</translation>
    </message>
    <message>
        <source>No printer of this series has that name.</source>
        <translation>此系列中沒有這個名稱的印表機。</translation>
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
        <translation>進階支撐設定</translation>
    </message>
    <message>
        <source>Cross Width</source>
        <translation>交叉寬度</translation>
    </message>
    <message>
        <source>Cross Start Height</source>
        <translation>交叉起始高度</translation>
    </message>
    <message>
        <source>Overhangs Only</source>
        <translation>僅懸垂部分</translation>
    </message>
    <message>
        <source>Guide Plate Support</source>
        <translation>導板支撐</translation>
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
        <translation>下載完成，可以開始安裝！</translation>
    </message>
    <message>
        <source>The download failed.</source>
        <translation>下載失敗。</translation>
    </message>
    <message>
        <source>During the update, the software will be closed. Please wait for a moment and the software will automatically restart. Hot update will not delete user configurations.</source>
        <translation>更新期間軟體將會關閉。請稍候，軟體將自動重新啟動。熱更新不會刪除使用者設定。</translation>
    </message>
    <message>
        <source>After the download is complete, the update is automatically performed</source>
        <translation>下載完成後將自動執行更新</translation>
    </message>
    <message>
        <source>Install and restart</source>
        <translation>安裝並重新啟動</translation>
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
        <translation>確定</translation>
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
        <translation>關於我們</translation>
    </message>
    <message>
        <source>aboutusdialog_webside</source>
        <translation>網站</translation>
    </message>
    <message>
        <source>aboutusdialog_email</source>
        <translation>電子郵件</translation>
    </message>
    <message>
        <source>aboutusdialog_telephone</source>
        <translation>電話</translation>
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
        <translation>數量</translation>
    </message>
</context>
<context>
    <name>CloudAndWifiDlg</name>
    <message>
        <source>Print Control</source>
        <translation>列印控制</translation>
    </message>
    <message>
        <source>Printer port</source>
        <translation>印表機連接埠</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>重新整理</translation>
    </message>
</context>
<context>
    <name>CloudPage</name>
    <message>
        <source>The default path for downloading models in Orvane Cloud.</source>
        <translation>從 Orvane 雲端下載模型的預設路徑。</translation>
    </message>
    <message>
        <source>Automatically log out when exiting the software</source>
        <translation>結束軟體時自動登出</translation>
    </message>
</context>
<context>
    <name>CusPreferenceObject</name>
    <message>
        <source>Preferences</source>
        <translation>偏好設定</translation>
    </message>
</context>
<context>
    <name>CustomDialogObject</name>
    <message>
        <source>Delete selected supports?</source>
        <translation>刪除所選支撐？</translation>
    </message>
</context>
<context>
    <name>DeleteSupportDlg</name>
    <message>
        <source>Delete Support?Support can&apos;t be restored</source>
        <translation>刪除支撐？支撐刪除後無法復原</translation>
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
        <translation>停止列印？停止後將無法繼續。</translation>
    </message>
    <message>
        <source>Sending</source>
        <translation>傳送中</translation>
    </message>
    <message>
        <source>No file has been sent yet</source>
        <translation>尚未傳送檔案</translation>
    </message>
    <message>
        <source>Layer %1 of %2, %3 left</source>
        <translation>第 %1/%2 層，剩餘 %3</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>繼續</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暫停</translation>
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
        <translation>重新整理</translation>
    </message>
</context>
<context>
    <name>DeviceTable</name>
    <message>
        <source>IP address</source>
        <translation>IP 位址</translation>
    </message>
    <message>
        <source>Printer Name</source>
        <translation>印表機名稱</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>類型</translation>
    </message>
    <message>
        <source>password</source>
        <translation>密碼</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>重新整理</translation>
    </message>
</context>
<context>
    <name>DialogContext</name>
    <message>
        <source>Rename</source>
        <translation>重新命名</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>新增</translation>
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
        <translation>名稱</translation>
    </message>
    <message>
        <source>Layer Thickness</source>
        <translation>層厚</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>DownloadManagerDlg</name>
    <message>
        <source>Downloads</source>
        <translation>下載</translation>
    </message>
</context>
<context>
    <name>EditMenu</name>
    <message>
        <source>Edit</source>
        <translation>編輯</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>取消全選</translation>
    </message>
</context>
<context>
    <name>EmptySceneHint</name>
    <message>
        <source>Start with a model</source>
        <translation>從一個模型開始</translation>
    </message>
    <message>
        <source>Drop STL files here, or open them.</source>
        <translation>將 STL 檔案拖放到這裡，或開啟檔案。</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>開啟檔案</translation>
    </message>
</context>
<context>
    <name>FileList</name>
    <message>
        <source>Nothing here yet</source>
        <translation>尚無內容</translation>
    </message>
</context>
<context>
    <name>FileMenu</name>
    <message>
        <source>File</source>
        <translation>檔案</translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation>開啟專案</translation>
    </message>
    <message>
        <source>Open Recent Files</source>
        <translation>最近開啟的檔案</translation>
    </message>
    <message>
        <source>Open Recent Projects</source>
        <translation>最近開啟的專案</translation>
    </message>
    <message>
        <source>Save STL</source>
        <translation>儲存 STL</translation>
    </message>
    <message>
        <source>Merge Export</source>
        <translation>合併匯出</translation>
    </message>
    <message>
        <source>Respective Exports</source>
        <translation>分別匯出</translation>
    </message>
    <message>
        <source>Save Project As</source>
        <translation>專案另存新檔</translation>
    </message>
    <message>
        <source>Standard Model</source>
        <translation>標準模型</translation>
    </message>
</context>
<context>
    <name>FlowButtons</name>
    <message>
        <source>Parameters have been changed. Do you want to save?</source>
        <translation>參數已變更。是否儲存？</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>Send to Printer</source>
        <translation>傳送至印表機</translation>
    </message>
    <message>
        <source>Export to local</source>
        <translation>匯出至本機</translation>
    </message>
    <message>
        <source>One piece print</source>
        <translation>一鍵列印</translation>
    </message>
</context>
<context>
    <name>FolderView</name>
    <message>
        <source>No file manager could be started. The folder is:</source>
        <translation>無法啟動檔案管理員。資料夾位置：</translation>
    </message>
</context>
<context>
    <name>HelpMenu</name>
    <message>
        <source>Help</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>偏好設定</translation>
    </message>
    <message>
        <source>Check Update</source>
        <translation>檢查更新</translation>
    </message>
    <message>
        <source>View Log</source>
        <translation>檢視記錄</translation>
    </message>
    <message>
        <source>Online Feedback</source>
        <translation>線上意見回饋</translation>
    </message>
    <message>
        <source>User Manual</source>
        <translation>使用手冊</translation>
    </message>
    <message>
        <source>About Us</source>
        <translation>關於我們</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>語言</translation>
    </message>
</context>
<context>
    <name>HoneycombPanel</name>
    <message>
        <source>Honeycomb</source>
        <translation>蜂巢</translation>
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
        <translation>數值越高越精細，但速度越慢。</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>柱體</translation>
    </message>
    <message>
        <source>Hexagonal</source>
        <translation>六角形</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>正方形</translation>
    </message>
    <message>
        <source>Column size</source>
        <translation>柱體尺寸</translation>
    </message>
    <message>
        <source>Column gap</source>
        <translation>柱體間隙</translation>
    </message>
    <message>
        <source>Columns up to the top</source>
        <translation>柱體延伸至頂部</translation>
    </message>
    <message>
        <source>Column height</source>
        <translation>柱體高度</translation>
    </message>
    <message>
        <source>Side holes</source>
        <translation>側孔</translation>
    </message>
    <message>
        <source>Hole spacing</source>
        <translation>孔間距</translation>
    </message>
    <message>
        <source>Each hole is %1 mm across.</source>
        <translation>每個孔的直徑為 %1 mm。</translation>
    </message>
    <message>
        <source>Open bottom</source>
        <translation>底部開口</translation>
    </message>
    <message>
        <source>Hollow</source>
        <translation>挖空</translation>
    </message>
</context>
<context>
    <name>ImportImageDlg</name>
    <message>
        <source>Import Image</source>
        <translation>匯入圖片</translation>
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
        <translation>寬度</translation>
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
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>InfoBox</name>
    <message>
        <source>Printer: </source>
        <translation>印表機：</translation>
    </message>
    <message>
        <source>Total Floors: </source>
        <translation>總層數：</translation>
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
        <translation>專案：</translation>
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
        <translation>自動排列</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>間距</translation>
    </message>
    <message>
        <source>Margin</source>
        <translation>邊距</translation>
    </message>
    <message>
        <source>Turn models to make room</source>
        <translation>旋轉模型以節省空間</translation>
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
        <translation>LCD 使用時間統計</translation>
    </message>
</context>
<context>
    <name>LeftToolBar</name>
    <message>
        <source>Library</source>
        <translation>模型庫</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>移動</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>旋轉</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>縮放</translation>
    </message>
    <message>
        <source>Clone</source>
        <translation>克隆</translation>
    </message>
    <message>
        <source>Auto Layout</source>
        <translation>自動排列</translation>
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
        <translation>文字樣式</translation>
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
        <translation>按一下模型以放置文字。</translation>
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
        <translation>開啟本機資料夾</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>已儲存</translation>
    </message>
    <message>
        <source>The openGL version is too low,which will affect the performance of some software.Please update the graphics card driver.</source>
        <translation>OpenGL 版本過低，會影響部分功能的效能。請更新顯示卡驅動程式。</translation>
    </message>
    <message>
        <source>The model exceeds the printing platform</source>
        <translation>模型超出列印平台</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>繼續</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>The project has unsaved changes. Do you want to save it?</source>
        <translation>專案有尚未儲存的變更。是否儲存？</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Don&apos;t Save</source>
        <translation>不儲存</translation>
    </message>
    <message>
        <source>This is the latest version.</source>
        <translation>目前已是最新版本。</translation>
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
        <translation>儲存成功</translation>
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
        <translation>略過</translation>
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
        <translation>專案</translation>
    </message>
    <message>
        <source>Find more models</source>
        <translation>尋找更多模型</translation>
    </message>
</context>
<context>
    <name>ModelLibraryPopup</name>
    <message>
        <source>Library</source>
        <translation>模型庫</translation>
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
        <translation>隱藏</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>顯示</translation>
    </message>
    <message>
        <source>No models yet</source>
        <translation>尚無模型</translation>
    </message>
</context>
<context>
    <name>MousePage</name>
    <message>
        <source>Box Selection Model</source>
        <translation>框選模型</translation>
    </message>
    <message>
        <source>Hold Left button</source>
        <translation>按住左鍵</translation>
    </message>
    <message>
        <source>Move Platform</source>
        <translation>平移平台</translation>
    </message>
    <message>
        <source>Hold Middle button</source>
        <translation>按住中鍵</translation>
    </message>
    <message>
        <source>Zoom in and out</source>
        <translation>放大和縮小</translation>
    </message>
    <message>
        <source>Scroll Middle button</source>
        <translation>滾動滾輪</translation>
    </message>
    <message>
        <source>Rotate Platform</source>
        <translation>旋轉平台</translation>
    </message>
    <message>
        <source>Hold Right button</source>
        <translation>按住右鍵</translation>
    </message>
</context>
<context>
    <name>MovePanel</name>
    <message>
        <source>Move</source>
        <translation>移動</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>置中</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>落至底部</translation>
    </message>
</context>
<context>
    <name>NewProjectMessageDlg</name>
    <message>
        <source>A new project is about to be opened. Do you want to save the existing project before opening it?</source>
        <translation>即將開啟新專案。開啟前是否儲存目前的專案？</translation>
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
        <translation>正在搜尋網路上的印表機...</translation>
    </message>
    <message>
        <source>Printers of other models are hidden.</source>
        <translation>其他型號的印表機已隱藏。</translation>
    </message>
</context>
<context>
    <name>OnePicePrint</name>
    <message>
        <source>One Pice Print</source>
        <translation>一鍵列印</translation>
    </message>
    <message>
        <source>The slice file was not saved.</source>
        <translation>切片檔案未儲存。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
</context>
<context>
    <name>PasswordField</name>
    <message>
        <source>password</source>
        <translation>密碼</translation>
    </message>
</context>
<context>
    <name>PathField</name>
    <message>
        <source>Please choose a file</source>
        <translation>請選擇資料夾</translation>
    </message>
</context>
<context>
    <name>PedestalDialog</name>
    <message>
        <source>Base Configure</source>
        <translation>底座設定</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高度</translation>
    </message>
    <message>
        <source>Hole Location</source>
        <translation>開孔位置</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Open Up</source>
        <translation>向上開口</translation>
    </message>
    <message>
        <source>Open Down</source>
        <translation>向下開口</translation>
    </message>
    <message>
        <source>Executed</source>
        <translation>執行</translation>
    </message>
</context>
<context>
    <name>PreferenceDlg</name>
    <message>
        <source>Shortcut</source>
        <translation>快速鍵</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>滑鼠</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Print Param</source>
        <translation>列印參數</translation>
    </message>
    <message>
        <source>Orvane Cloud Settings</source>
        <translation>Orvane 雲端設定</translation>
    </message>
</context>
<context>
    <name>PrintParamPage</name>
    <message>
        <source>Profile is latest</source>
        <translation>設定檔已是最新</translation>
    </message>
    <message>
        <source>Profile updates success</source>
        <translation>設定檔更新成功</translation>
    </message>
    <message>
        <source>There are parameters available for update. Do you want to update them?</source>
        <translation>有可更新的參數。是否更新？</translation>
    </message>
    <message>
        <source>Printer Model</source>
        <translation>印表機型號</translation>
    </message>
    <message>
        <source>Get Update</source>
        <translation>取得更新</translation>
    </message>
    <message>
        <source>Please log in to orvane cloud</source>
        <translation>請登入 Orvane 雲端</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>匯出</translation>
    </message>
    <message>
        <source>Export All</source>
        <translation>全部匯出</translation>
    </message>
</context>
<context>
    <name>PrinterCard</name>
    <message>
        <source>Added</source>
        <translation>已新增</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>尺寸</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>解析度</translation>
    </message>
    <message>
        <source>screen size: </source>
        <translation>螢幕尺寸：</translation>
    </message>
</context>
<context>
    <name>PrinterController</name>
    <message>
        <source>The printer &quot;%1&quot; is not known.</source>
        <translation>未知的印表機「%1」。</translation>
    </message>
</context>
<context>
    <name>PrinterList</name>
    <message>
        <source>Devices on the network</source>
        <translation>網路上的裝置</translation>
    </message>
    <message>
        <source>No device found</source>
        <translation>找不到裝置</translation>
    </message>
</context>
<context>
    <name>PrinterPanel</name>
    <message>
        <source>Import</source>
        <translation>匯入</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>匯出</translation>
    </message>
    <message>
        <source>Resin config exported faild</source>
        <translation>樹脂設定匯出失敗</translation>
    </message>
    <message>
        <source>Resin config exported successfully</source>
        <translation>樹脂設定匯出成功</translation>
    </message>
    <message>
        <source>All resin configs exported successfully</source>
        <translation>全部樹脂設定匯出成功</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>印表機</translation>
    </message>
    <message>
        <source>Remove Printer</source>
        <translation>移除印表機</translation>
    </message>
    <message>
        <source>Add Printer</source>
        <translation>新增印表機</translation>
    </message>
    <message>
        <source>Model List</source>
        <translation>模型清單</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開啟</translation>
    </message>
    <message>
        <source>Create Model</source>
        <translation>建立模型</translation>
    </message>
    <message>
        <source>Delete Model</source>
        <translation>刪除模型</translation>
    </message>
    <message>
        <source>Choose All</source>
        <translation>全選</translation>
    </message>
    <message>
        <source>Parameter Config</source>
        <translation>參數設定</translation>
    </message>
    <message>
        <source>No parameter configuration is selected</source>
        <translation>未選擇參數設定</translation>
    </message>
    <message>
        <source>Resin Name</source>
        <translation>樹脂名稱</translation>
    </message>
    <message>
        <source>Layer Thickness</source>
        <translation>層厚</translation>
    </message>
    <message>
        <source>Support Name</source>
        <translation>支撐名稱</translation>
    </message>
</context>
<context>
    <name>Project</name>
    <message>
        <source>The file cannot be read.</source>
        <translation>無法讀取此檔案。</translation>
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
        <translation>清除歷史紀錄</translation>
    </message>
</context>
<context>
    <name>RepairDlg</name>
    <message>
        <source>Model Repair</source>
        <translation>模型修復</translation>
    </message>
    <message>
        <source>Faces</source>
        <translation>面</translation>
    </message>
    <message>
        <source>Vertices</source>
        <translation>頂點</translation>
    </message>
    <message>
        <source>Shells</source>
        <translation>殼體</translation>
    </message>
    <message>
        <source>Reversed faces</source>
        <translation>反向面</translation>
    </message>
    <message>
        <source>Bad edges</source>
        <translation>錯誤邊</translation>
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
        <translation>修復</translation>
    </message>
</context>
<context>
    <name>RepairMenu</name>
    <message>
        <source>Repair</source>
        <translation>修復</translation>
    </message>
    <message>
        <source>Add Base</source>
        <translation>新增底座</translation>
    </message>
    <message>
        <source>Model Repair</source>
        <translation>模型修復</translation>
    </message>
</context>
<context>
    <name>ResinParameters</name>
    <message>
        <source>Global settings</source>
        <translation>全域設定</translation>
    </message>
    <message>
        <source>Exposure Time</source>
        <translation>曝光時間</translation>
    </message>
    <message>
        <source>Rising Height</source>
        <translation>抬升高度</translation>
    </message>
    <message>
        <source>Motor Speed</source>
        <translation>馬達速度</translation>
    </message>
    <message>
        <source>Light-off Delay</source>
        <translation>關燈延遲</translation>
    </message>
    <message>
        <source>Bottom part</source>
        <translation>底層</translation>
    </message>
    <message>
        <source>Initial Exposure</source>
        <translation>底層曝光時間</translation>
    </message>
    <message>
        <source>Bottom Layer Count</source>
        <translation>底層層數</translation>
    </message>
    <message>
        <source>Cushion layer</source>
        <translation>緩衝層</translation>
    </message>
    <message>
        <source>Cushion layer height</source>
        <translation>緩衝層高度</translation>
    </message>
    <message>
        <source>Cushion layer Motor Speed</source>
        <translation>緩衝層馬達速度</translation>
    </message>
    <message>
        <source>Cushion layer Turn off Delay</source>
        <translation>緩衝層關燈延遲</translation>
    </message>
    <message>
        <source>Advance settings</source>
        <translation>進階設定</translation>
    </message>
    <message>
        <source>X-axis Shrinkage Compensation</source>
        <translation>X 軸收縮補償</translation>
    </message>
    <message>
        <source>Y-axis Shrinkage Compensation</source>
        <translation>Y 軸收縮補償</translation>
    </message>
    <message>
        <source>Z-axis Shrinkage Compensation</source>
        <translation>Z 軸收縮補償</translation>
    </message>
    <message>
        <source>XY-axis Contour Compensation</source>
        <translation>XY 軸輪廓補償</translation>
    </message>
    <message>
        <source>Enable Z-axis Penetration Compensation</source>
        <translation>啟用 Z 軸穿透補償</translation>
    </message>
    <message>
        <source>Z-axis Penetration Compensation</source>
        <translation>Z 軸穿透補償</translation>
    </message>
    <message>
        <source>Enable Anti-aliasing</source>
        <translation>啟用反鋸齒</translation>
    </message>
    <message>
        <source>Gray Value Range</source>
        <translation>灰階值範圍</translation>
    </message>
    <message>
        <source>Image Blur</source>
        <translation>影像模糊</translation>
    </message>
    <message>
        <source>Image Blurred Pixels</source>
        <translation>模糊像素數</translation>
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
        <translation>旋轉</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重設</translation>
    </message>
</context>
<context>
    <name>SavePage</name>
    <message>
        <source>The default save path when exporting the model file</source>
        <translation>匯出模型檔案時的預設儲存路徑</translation>
    </message>
    <message>
        <source>The default save path when exporting the slice file</source>
        <translation>匯出切片檔案時的預設儲存路徑</translation>
    </message>
    <message>
        <source>Export the project file to the slice folder while exporting the slices.</source>
        <translation>匯出切片時，同時將專案檔案匯出至切片資料夾。</translation>
    </message>
</context>
<context>
    <name>ScalePanel</name>
    <message>
        <source>Scale</source>
        <translation>縮放</translation>
    </message>
    <message>
        <source>Keep proportions</source>
        <translation>等比例</translation>
    </message>
    <message>
        <source>Fit to platform</source>
        <translation>符合平台</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重設</translation>
    </message>
</context>
<context>
    <name>SceneMenu</name>
    <message>
        <source>Choose all</source>
        <translation>全選</translation>
    </message>
    <message>
        <source>Delete all</source>
        <translation>全部刪除</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>開啟檔案</translation>
    </message>
    <message>
        <source>Recent Models</source>
        <translation>最近的模型</translation>
    </message>
    <message>
        <source>View ISO</source>
        <translation>等角視圖</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>全部顯示</translation>
    </message>
</context>
<context>
    <name>SelectParameterDlg</name>
    <message>
        <source>Param select</source>
        <translation>參數選擇</translation>
    </message>
    <message>
        <source>Param name</source>
        <translation>參數名稱</translation>
    </message>
    <message>
        <source>Deletes</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Layer Thickness</source>
        <translation>層厚</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>匯入</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編輯</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重設</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>另存新檔</translation>
    </message>
    <message>
        <source>More Param</source>
        <translation>更多參數</translation>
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
        <translation>旋轉</translation>
    </message>
    <message>
        <source>Lay Flat</source>
        <translation>放平</translation>
    </message>
    <message>
        <source>Auto Layout</source>
        <translation>自動排列</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>隱藏</translation>
    </message>
    <message>
        <source>Hide unselected</source>
        <translation>隱藏未選取</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>全部顯示</translation>
    </message>
</context>
<context>
    <name>ShortcutPage</name>
    <message>
        <source>File</source>
        <translation>檔案</translation>
    </message>
    <message>
        <source>New Project</source>
        <translation>新增專案</translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation>開啟專案</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>儲存專案</translation>
    </message>
    <message>
        <source>Ctrl + Shlft + S</source>
        <translation>Ctrl + Shift + S</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>開啟檔案</translation>
    </message>
    <message>
        <source>Save Model</source>
        <translation>儲存模型</translation>
    </message>
    <message>
        <source>Recent Models</source>
        <translation>最近的模型</translation>
    </message>
    <message>
        <source>Model Library</source>
        <translation>模型庫</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>功能</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>移動</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>旋轉</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>縮放</translation>
    </message>
    <message>
        <source>Clone</source>
        <translation>克隆</translation>
    </message>
    <message>
        <source>Auto Layout</source>
        <translation>自動排列</translation>
    </message>
    <message>
        <source>Lay Flat</source>
        <translation>放平</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>鏡像</translation>
    </message>
    <message>
        <source>Easy-to-use</source>
        <translation>便捷操作</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>置中</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>落至底部</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼上</translation>
    </message>
    <message>
        <source>Move selected models X positive</source>
        <translation>選取的模型沿 X 軸正向移動</translation>
    </message>
    <message>
        <source>Move selected models X negative</source>
        <translation>選取的模型沿 X 軸負向移動</translation>
    </message>
    <message>
        <source>Move selected models Y positive</source>
        <translation>選取的模型沿 Y 軸正向移動</translation>
    </message>
    <message>
        <source>Move selected models Y negative</source>
        <translation>選取的模型沿 Y 軸負向移動</translation>
    </message>
    <message>
        <source>Rotate model CW on Z-axis.</source>
        <translation>繞 Z 軸順時針旋轉模型</translation>
    </message>
    <message>
        <source>Rotate model CCW on Z-axis.</source>
        <translation>繞 Z 軸逆時針旋轉模型</translation>
    </message>
    <message>
        <source>Rotate model CW on X-axis.</source>
        <translation>繞 X 軸順時針旋轉模型</translation>
    </message>
    <message>
        <source>Rotate model CCW on X-axis.</source>
        <translation>繞 X 軸逆時針旋轉模型</translation>
    </message>
    <message>
        <source>Rotate model CW on Y-axis.</source>
        <translation>繞 Y 軸順時針旋轉模型</translation>
    </message>
    <message>
        <source>Rotate model CCW on Y-axis.</source>
        <translation>繞 Y 軸逆時針旋轉模型</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>結束</translation>
    </message>
    <message>
        <source>Views</source>
        <translation>視圖</translation>
    </message>
    <message>
        <source>View ISO</source>
        <translation>等角視圖</translation>
    </message>
    <message>
        <source>View Top</source>
        <translation>俯視圖</translation>
    </message>
    <message>
        <source>View Bottom</source>
        <translation>仰視圖</translation>
    </message>
    <message>
        <source>View Left</source>
        <translation>左視圖</translation>
    </message>
    <message>
        <source>View Right</source>
        <translation>右視圖</translation>
    </message>
    <message>
        <source>View Front</source>
        <translation>前視圖</translation>
    </message>
    <message>
        <source>View Back</source>
        <translation>後視圖</translation>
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
        <translation>縮小</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編輯</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>復原</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Select All Models</source>
        <translation>選取所有模型</translation>
    </message>
    <message>
        <source>Select/Deselect Model</source>
        <translation>選取/取消選取模型</translation>
    </message>
    <message>
        <source>Ctrl + 左键</source>
        <translation>Ctrl + 左鍵</translation>
    </message>
</context>
<context>
    <name>SliceFlow</name>
    <message>
        <source>There is nothing to print on the platform.</source>
        <translation>平台上沒有可列印的內容。</translation>
    </message>
    <message>
        <source>Slicing could not be started.</source>
        <translation>無法開始切片。</translation>
    </message>
</context>
<context>
    <name>SliceTransDlg</name>
    <message>
        <source>Printer Management</source>
        <translation>印表機管理</translation>
    </message>
    <message>
        <source>Slice file name</source>
        <translation>切片檔案名稱</translation>
    </message>
    <message>
        <source>   Ip Address</source>
        <translation>   IP 位址</translation>
    </message>
    <message>
        <source>Only the device of the current model is displayed</source>
        <translation>僅顯示目前型號的裝置</translation>
    </message>
    <message>
        <source>Slice files saved as</source>
        <translation>切片檔案另存為</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>SlicerParamCfgPage</name>
    <message>
        <source>Select Param</source>
        <translation>選擇參數</translation>
    </message>
    <message>
        <source>Auto Layout....</source>
        <translation>正在自動排列...</translation>
    </message>
    <message>
        <source>Slice....</source>
        <translation>正在切片...</translation>
    </message>
    <message>
        <source>Select Param....</source>
        <translation>正在選擇參數...</translation>
    </message>
    <message>
        <source>Add Support....</source>
        <translation>正在新增支撐...</translation>
    </message>
    <message>
        <source>Exporter....</source>
        <translation>正在匯出...</translation>
    </message>
    <message>
        <source>Exporter Complete!</source>
        <translation>匯出完成！</translation>
    </message>
</context>
<context>
    <name>StandardModels</name>
    <message>
        <source>Cube</source>
        <translation>立方體</translation>
    </message>
    <message>
        <source>Sphere</source>
        <translation>球體</translation>
    </message>
    <message>
        <source>Cylinder</source>
        <translation>圓柱</translation>
    </message>
    <message>
        <source>Cone</source>
        <translation>圓錐</translation>
    </message>
    <message>
        <source>Tube</source>
        <translation>圓管</translation>
    </message>
    <message>
        <source>Torus</source>
        <translation>圓環</translation>
    </message>
</context>
<context>
    <name>StateLabel</name>
    <message>
        <source>Free</source>
        <translation>閒置</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>已暫停</translation>
    </message>
    <message>
        <source>Transmission Stopped</source>
        <translation>傳輸已停止</translation>
    </message>
    <message>
        <source>Sending</source>
        <translation>傳送中</translation>
    </message>
    <message>
        <source>Send Complete</source>
        <translation>傳送完成</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>列印中</translation>
    </message>
    <message>
        <source>Pausing...</source>
        <translation>正在暫停...</translation>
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
        <translation>列印完成</translation>
    </message>
    <message>
        <source>Password error</source>
        <translation>密碼錯誤</translation>
    </message>
    <message>
        <source>Device is busy</source>
        <translation>裝置忙碌中</translation>
    </message>
    <message>
        <source>Transmission is busy, please try again later!</source>
        <translation>正在傳輸，請稍後再試！</translation>
    </message>
    <message>
        <source>Verificating</source>
        <translation>正在驗證</translation>
    </message>
    <message>
        <source>Verification Failed</source>
        <translation>驗證失敗</translation>
    </message>
    <message>
        <source>Print Failed</source>
        <translation>列印失敗</translation>
    </message>
    <message>
        <source>Starting...</source>
        <translation>正在啟動...</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>已中斷連線</translation>
    </message>
    <message>
        <source>Unknown Error</source>
        <translation>未知錯誤</translation>
    </message>
    <message>
        <source>Password required</source>
        <translation>需要密碼</translation>
    </message>
</context>
<context>
    <name>StatusMessage</name>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
</context>
<context>
    <name>StlFile</name>
    <message>
        <source>The file cannot be read.</source>
        <translation>無法讀取此檔案。</translation>
    </message>
    <message>
        <source>The file is damaged or is not an STL file.</source>
        <translation>檔案已損毀或不是 STL 檔案。</translation>
    </message>
    <message>
        <source>The file holds no triangles.</source>
        <translation>檔案中沒有三角形。</translation>
    </message>
</context>
<context>
    <name>SupportPanel</name>
    <message>
        <source>This operation will delete the support.Do you want to continue?</source>
        <translation>此操作將刪除支撐。是否繼續？</translation>
    </message>
    <message>
        <source>Support config exported successfully</source>
        <translation>支撐設定匯出成功</translation>
    </message>
    <message>
        <source>All support configs exported successfully</source>
        <translation>全部支撐設定匯出成功</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>支撐</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編輯</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>進階</translation>
    </message>
    <message>
        <source>Support Config</source>
        <translation>支撐設定</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Delete current support configuration?</source>
        <translation>刪除目前的支撐設定？</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重新命名</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重設</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>匯入</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>匯出</translation>
    </message>
    <message>
        <source>ExportAll</source>
        <translation>全部匯出</translation>
    </message>
    <message>
        <source>Height from Platform</source>
        <translation>離平台高度</translation>
    </message>
    <message>
        <source>Touch Tip Distance</source>
        <translation>觸點間距</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>角度</translation>
    </message>
    <message>
        <source>Add Base</source>
        <translation>新增底座</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>頂部</translation>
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
        <translation>頂部形狀</translation>
    </message>
    <message>
        <source>Cone</source>
        <translation>圓錐</translation>
    </message>
    <message>
        <source>Upper Diameter</source>
        <translation>上端直徑</translation>
    </message>
    <message>
        <source>Lower Diameter</source>
        <translation>下端直徑</translation>
    </message>
    <message>
        <source>Top Length</source>
        <translation>頂部長度</translation>
    </message>
    <message>
        <source>Contact Shape</source>
        <translation>觸點形狀</translation>
    </message>
    <message>
        <source>None</source>
        <translation>無</translation>
    </message>
    <message>
        <source>Sphere</source>
        <translation>球體</translation>
    </message>
    <message>
        <source>Contact Diameter</source>
        <translation>觸點直徑</translation>
    </message>
    <message>
        <source>Contact Depth</source>
        <translation>觸點深度</translation>
    </message>
    <message>
        <source>Middle Shape</source>
        <translation>中部形狀</translation>
    </message>
    <message>
        <source>Cylinder</source>
        <translation>圓柱</translation>
    </message>
    <message>
        <source>Middle Diameter</source>
        <translation>中部直徑</translation>
    </message>
    <message>
        <source>Small Pillar Shape</source>
        <translation>小支柱形狀</translation>
    </message>
    <message>
        <source>Prism</source>
        <translation>稜柱</translation>
    </message>
    <message>
        <source>Small Pillar Diameter</source>
        <translation>小支柱直徑</translation>
    </message>
    <message>
        <source>Bottom Shape</source>
        <translation>底部形狀</translation>
    </message>
    <message>
        <source>Cube</source>
        <translation>立方體</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>厚度</translation>
    </message>
    <message>
        <source>Base Shape</source>
        <translation>底座形狀</translation>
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
        <translation>自動支撐</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>全部刪除</translation>
    </message>
    <message>
        <source>Manual Support</source>
        <translation>手動支撐</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>新增</translation>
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
        <translation>鏡像方向</translation>
    </message>
    <message>
        <source>Select a model first.</source>
        <translation>請先選取模型。</translation>
    </message>
</context>
<context>
    <name>ToolPanel</name>
    <message>
        <source>Select a model first.</source>
        <translation>請先選取模型。</translation>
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
        <translation>挖空</translation>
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
        <translation>測距</translation>
    </message>
    <message>
        <source>Lay Flat</source>
        <translation>放平</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>鏡像</translation>
    </message>
    <message>
        <source>Honeycomb</source>
        <translation>蜂巢</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開啟</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>儲存專案</translation>
    </message>
    <message>
        <source>Recent Models</source>
        <translation>最近的模型</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>復原</translation>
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
        <translation>列印控制</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>下載</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>帳號</translation>
    </message>
</context>
<context>
    <name>UpdateDlg</name>
    <message>
        <source>Release Notes</source>
        <translation>更新說明</translation>
    </message>
    <message>
        <source>Check for updates when the software starts.</source>
        <translation>軟體啟動時檢查更新。</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>略過</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下載</translation>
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
        <translation>版本升級已完成，感謝您一直以來的支持！</translation>
    </message>
    <message>
        <source>Release Notes</source>
        <translation>更新說明</translation>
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
        <translation>無法寫入「%1」。資料夾可能為唯讀，或磁碟已滿。</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot;. %2</source>
        <translation>無法開啟「%1」。%2</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>無法讀取此檔案。</translation>
    </message>
    <message>
        <source>The file is damaged or of another kind.</source>
        <translation>檔案已損毀或類型不符。</translation>
    </message>
</context>
<context>
    <name>VestaBox</name>
    <message>
        <source>offical_introduction</source>
        <translation>一款適用於樹脂 3D 印表機的切片軟體：擺放、挖空模型並加上支撐，然後切片並傳送至印表機。</translation>
    </message>
    <message>
        <source>offical_legal_notice</source>
        <translation>本軟體使用 Qt 建置，Qt 依據 GNU 寬通用公共授權條款（LGPL）第 3 版使用。</translation>
    </message>
</context>
<context>
    <name>ViewButtons</name>
    <message>
        <source>View ISO</source>
        <translation>等角視圖</translation>
    </message>
    <message>
        <source>Perspective View</source>
        <translation>透視視圖</translation>
    </message>
    <message>
        <source>Orthogonal View</source>
        <translation>正交視圖</translation>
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
        <translation>後</translation>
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
        <translation>線</translation>
    </message>
    <message>
        <source>ShowModelFaceLine</source>
        <translation>面和線</translation>
    </message>
    <message>
        <source>View</source>
        <translation>檢視</translation>
    </message>
</context>
<context>
    <name>WorkFlowBar</name>
    <message>
        <source>Prepare</source>
        <translation>準備</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>參數</translation>
    </message>
    <message>
        <source>Supports</source>
        <translation>支撐</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>排列</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>匯出</translation>
    </message>
</context>
<context>
    <name>hollowPanel</name>
    <message>
        <source>Hollow part</source>
        <translation>挖空</translation>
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
        <translation>數值越高越精細，但速度越慢。</translation>
    </message>
    <message>
        <source>Infill</source>
        <translation>填充</translation>
    </message>
    <message>
        <source>None</source>
        <translation>無</translation>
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
        <translation>底部開口</translation>
    </message>
    <message>
        <source>Hollow</source>
        <translation>挖空</translation>
    </message>
    <message>
        <source>Fill solid</source>
        <translation>填實</translation>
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
        <translation>直徑</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>深度</translation>
    </message>
    <message>
        <source>Click on a model to drill a hole into it.</source>
        <translation>按一下模型以在其上打孔。</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::BaseCommand</name>
    <message>
        <source>Adding a base</source>
        <translation>正在新增底座</translation>
    </message>
    <message>
        <source>The cavity of %1 is now closed and would trap resin: drill a drain hole with &quot;Hole&quot;.</source>
        <translation>%1 的空腔現已封閉，會積存樹脂：請用「打孔」打一個排液孔。</translation>
    </message>
    <message>
        <source>Adding a base was cancelled; the models are as they were.</source>
        <translation>已取消新增底座，模型保持原樣。</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::Commands</name>
    <message>
        <source>Save STL</source>
        <translation>儲存 STL</translation>
    </message>
    <message>
        <source>Saving models</source>
        <translation>正在儲存模型</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::ConfigurationManager</name>
    <message>
        <source>The support settings could not be written to &quot;%1&quot;.</source>
        <translation>無法將支撐設定寫入「%1」。</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::DLPSupportOp</name>
    <message>
        <source>Click the model to add a support. Press E to move supports.</source>
        <translation>按一下模型以新增支撐。按 E 鍵移動支撐。</translation>
    </message>
    <message>
        <source>Click a support to delete it, or drag a rectangle and press Delete.</source>
        <translation>按一下支撐將其刪除，或拖曳出矩形後按 Delete 鍵。</translation>
    </message>
    <message>
        <source>Drag a support by its tip to move it.</source>
        <translation>拖曳支撐的頂端即可移動。</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::DistanceTool</name>
    <message>
        <source>Click two points to measure the distance between them</source>
        <translation>按一下兩點以測量其間距離</translation>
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
        <translation>按一下要貼合平台的面</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::HollowTool</name>
    <message>
        <source>The cavity of %1 is closed and would trap resin: drill a drain hole with &quot;Hole&quot;.</source>
        <translation>%1 的空腔是封閉的，會積存樹脂：請用「打孔」打一個排液孔。</translation>
    </message>
    <message>
        <source>Hollowing was cancelled; the models are as they were.</source>
        <translation>已取消挖空，模型保持原樣。</translation>
    </message>
    <message>
        <source>Filling models</source>
        <translation>正在填實模型</translation>
    </message>
    <message>
        <source>Hollowing models</source>
        <translation>正在挖空模型</translation>
    </message>
    <message>
        <source>Hollowing left %1 edges of %2 open, where it could not close the surface: check the model before printing, or try another wall thickness.</source>
        <translation>挖空時未能封閉表面，%2 有 %1 條邊仍然開放：請在列印前檢查模型，或換一個壁厚再試。</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::HoneycombTool</name>
    <message>
        <source>Hollowing models into columns</source>
        <translation>正在將模型挖空為柱體</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::InfoProvider</name>
    <message>
        <source>%1 models</source>
        <translation>%1 個模型</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::LayoutTool</name>
    <message>
        <source>Not all models fit on the platform. The rest were put behind it.</source>
        <translation>並非所有模型都能放在平台上，其餘模型已放在平台後方。</translation>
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
        <translation>請先輸入文字。</translation>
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
        <translation>正在載入模型</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::PrinterController</name>
    <message>
        <source>Resin profiles</source>
        <translation>樹脂設定檔</translation>
    </message>
    <message>
        <source>Some stored printers or resin profiles are damaged. The file was kept as &quot;%1&quot;.</source>
        <translation>部分已儲存的印表機或樹脂設定檔已損毀。原檔案已保留為「%1」。</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>匯入</translation>
    </message>
    <message>
        <source>The profile was imported for the printer &quot;%1&quot;.</source>
        <translation>已為印表機「%1」匯入設定檔。</translation>
    </message>
    <message>
        <source>There is no resin profile in &quot;%1&quot;.</source>
        <translation>「%1」中沒有樹脂設定檔。</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>另存新檔</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>匯出</translation>
    </message>
    <message>
        <source>Input can not be empty</source>
        <translation>輸入不可為空</translation>
    </message>
    <message>
        <source>This name already exists</source>
        <translation>此名稱已存在</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::Project</name>
    <message>
        <source>Projects</source>
        <translation>專案</translation>
    </message>
    <message>
        <source>Saving the project</source>
        <translation>正在儲存專案</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>儲存專案</translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation>開啟專案</translation>
    </message>
    <message>
        <source>Opening the project</source>
        <translation>正在開啟專案</translation>
    </message>
    <message>
        <source>The project&apos;s printer and resin were not taken over. %1</source>
        <translation>未沿用專案中的印表機和樹脂。%1</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::RepairCommand</name>
    <message>
        <source>Checking models</source>
        <translation>正在檢查模型</translation>
    </message>
    <message>
        <source>Repairing models</source>
        <translation>正在修復模型</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::SliceFlow</name>
    <message>
        <source>No parameter configuration is selected</source>
        <translation>未選擇參數設定</translation>
    </message>
    <message>
        <source>Preparing models</source>
        <translation>正在準備模型</translation>
    </message>
    <message>
        <source>Slicing</source>
        <translation>正在切片</translation>
    </message>
    <message>
        <source>Export to local</source>
        <translation>匯出至本機</translation>
    </message>
    <message>
        <source>Slice files</source>
        <translation>切片檔案</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be used as a file name.</source>
        <translation>「%1」不能用作檔案名稱。</translation>
    </message>
    <message>
        <source>Saving a copy</source>
        <translation>正在儲存副本</translation>
    </message>
    <message>
        <source>What exceeds the printing platform will be cut off: %1. Continue?</source>
        <translation>超出列印平台的部分將被切除：%1。是否繼續？</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::SplitTool</name>
    <message>
        <source>Select one model to split.</source>
        <translation>請選取一個要切割的模型。</translation>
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
        <translation>匯入支撐設定</translation>
    </message>
    <message>
        <source>Export support configuration</source>
        <translation>匯出支撐設定</translation>
    </message>
    <message>
        <source>Export all support configurations</source>
        <translation>匯出全部支撐設定</translation>
    </message>
    <message>
        <source>The folder cannot be read, so the support configurations in it are not offered.</source>
        <translation>無法讀取此資料夾，因此其中的支撐設定無法使用。</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::TcpPrinter</name>
    <message>
        <source>&quot;%1&quot; could not be sent to &quot;%2&quot;.</source>
        <translation>無法將「%1」傳送至「%2」。</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::ToolTips</name>
    <message>
        <source>Drag a model, or type its position.</source>
        <translation>拖曳模型，或輸入其位置。</translation>
    </message>
    <message>
        <source>Arrange all models on the platform.</source>
        <translation>將所有模型排列在平台上。</translation>
    </message>
    <message>
        <source>Drill a hole through which resin can drain.</source>
        <translation>打一個可排出樹脂的孔。</translation>
    </message>
    <message>
        <source>Save resin by leaving only a wall.</source>
        <translation>僅保留外壁以節省樹脂。</translation>
    </message>
    <message>
        <source>Cut a model in two.</source>
        <translation>將模型一分為二。</translation>
    </message>
    <message>
        <source>Raise or sink a text on the surface.</source>
        <translation>在表面上凸起或凹刻文字。</translation>
    </message>
    <message>
        <source>Measure the distance between two points.</source>
        <translation>測量兩點之間的距離。</translation>
    </message>
    <message>
        <source>Turn a face of your choice down onto the platform.</source>
        <translation>將所選的面朝下放到平台上。</translation>
    </message>
    <message>
        <source>Fill a model with hollow columns.</source>
        <translation>用空心柱填充模型內部。</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::TransferModel</name>
    <message>
        <source>The chosen printer is no longer ready. Nothing was sent.</source>
        <translation>所選印表機已不再就緒，未傳送任何內容。</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::WebSocketPrinter</name>
    <message>
        <source>The connection to &quot;%1&quot; was lost. Sending goes on when the printer is back.</source>
        <translation>與「%1」的連線已中斷。印表機恢復後將繼續傳送。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be sent to &quot;%2&quot;.</source>
        <translation>無法將「%1」傳送至「%2」。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; did not pass the check of &quot;%2&quot;.</source>
        <translation>「%1」未通過「%2」的驗證。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has refused the command.</source>
        <translation>「%1」拒絕了此命令。</translation>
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
        <translation>切割軸</translation>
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
        <translation>%1 的支撐點無法儲存，因此其支撐不會被列印。返回支撐步驟後支撐會恢復。</translation>
    </message>
    <message>
        <source>The support points of %1 could not be saved.</source>
        <translation>無法儲存 %1 的支撐點。</translation>
    </message>
</context>
<context>
    <name>zvkernel::AccountService</name>
    <message>
        <source>This edition has no cloud service.</source>
        <translation>此版本不提供雲端服務。</translation>
    </message>
</context>
<context>
    <name>zvkernel::IoManager</name>
    <message>
        <source>Open</source>
        <translation>開啟</translation>
    </message>
    <message>
        <source>Models and projects</source>
        <translation>模型和專案</translation>
    </message>
</context>
<context>
    <name>zvkernel::JobExecutor</name>
    <message>
        <source>There is not enough memory for this operation.</source>
        <translation>記憶體不足，無法執行此操作。</translation>
    </message>
    <message>
        <source>The operation failed.</source>
        <translation>操作失敗。</translation>
    </message>
</context>
</TS>
