<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>AccountDlg</name>
    <message>
        <source>Account</source>
        <translation>アカウント</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>ログアウト</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>ログイン</translation>
    </message>
</context>
<context>
    <name>Actions</name>
    <message>
        <source>New Project</source>
        <translation>新規プロジェクト</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>プロジェクトを保存</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>やり直し</translation>
    </message>
    <message>
        <source>Delete Model</source>
        <translation>モデルを削除</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>すべて選択</translation>
    </message>
</context>
<context>
    <name>AdaptModelDlg</name>
    <message>
        <source>Tips</source>
        <translation>お知らせ</translation>
    </message>
    <message>
        <source>The model is too large or too small, Scale to the fit size?</source>
        <translation>モデルが大きすぎるか小さすぎます。適切なサイズに拡大縮小しますか？</translation>
    </message>
    <message>
        <source>Delete model</source>
        <translation>モデルを削除</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>無視</translation>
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
        <translation>プリンターを追加</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>シリーズ</translation>
    </message>
    <message>
        <source>Printer Name</source>
        <translation>プリンター名</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>No printer of this series has that name.</source>
        <translation>このシリーズにその名前のプリンターはありません。</translation>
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
        <translation>サポートの詳細設定</translation>
    </message>
    <message>
        <source>Cross Width</source>
        <translation>クロスの幅</translation>
    </message>
    <message>
        <source>Cross Start Height</source>
        <translation>クロスの開始高さ</translation>
    </message>
    <message>
        <source>Overhangs Only</source>
        <translation>オーバーハングのみ</translation>
    </message>
    <message>
        <source>Guide Plate Support</source>
        <translation>ガイドプレートサポート</translation>
    </message>
</context>
<context>
    <name>AutoUpdateDownloadDlg</name>
    <message>
        <source>Updated</source>
        <translation>アップデート</translation>
    </message>
    <message>
        <source>共</source>
        <translation>合計 </translation>
    </message>
    <message>
        <source>The download is complete and you can start the installation!</source>
        <translation>ダウンロードが完了しました。インストールを開始できます。</translation>
    </message>
    <message>
        <source>The download failed.</source>
        <translation>ダウンロードに失敗しました。</translation>
    </message>
    <message>
        <source>During the update, the software will be closed. Please wait for a moment and the software will automatically restart. Hot update will not delete user configurations.</source>
        <translation>更新中はソフトウェアが終了します。しばらくお待ちください。ソフトウェアは自動的に再起動します。ホットアップデートではユーザー設定は削除されません。</translation>
    </message>
    <message>
        <source>After the download is complete, the update is automatically performed</source>
        <translation>ダウンロード完了後、自動的に更新されます</translation>
    </message>
    <message>
        <source>Install and restart</source>
        <translation>インストールして再起動</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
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
        <translation>お知らせ</translation>
    </message>
</context>
<context>
    <name>CAboutUsDlg</name>
    <message>
        <source>About Us</source>
        <translation>このソフトについて</translation>
    </message>
    <message>
        <source>aboutusdialog_webside</source>
        <translation>ウェブサイト</translation>
    </message>
    <message>
        <source>aboutusdialog_email</source>
        <translation>メール</translation>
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
        <translation>複製</translation>
    </message>
    <message>
        <source>Copies</source>
        <translation>個数</translation>
    </message>
</context>
<context>
    <name>CloudAndWifiDlg</name>
    <message>
        <source>Print Control</source>
        <translation>プリント管理</translation>
    </message>
    <message>
        <source>Printer port</source>
        <translation>プリンターのポート</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>更新</translation>
    </message>
</context>
<context>
    <name>CloudPage</name>
    <message>
        <source>The default path for downloading models in Orvane Cloud.</source>
        <translation>Orvane Cloud からモデルをダウンロードする既定の保存先。</translation>
    </message>
    <message>
        <source>Automatically log out when exiting the software</source>
        <translation>ソフトウェア終了時に自動的にログアウトする</translation>
    </message>
</context>
<context>
    <name>CusPreferenceObject</name>
    <message>
        <source>Preferences</source>
        <translation>環境設定</translation>
    </message>
</context>
<context>
    <name>CustomDialogObject</name>
    <message>
        <source>Delete selected supports?</source>
        <translation>選択したサポートを削除しますか？</translation>
    </message>
</context>
<context>
    <name>DeleteSupportDlg</name>
    <message>
        <source>Delete Support?Support can&apos;t be restored</source>
        <translation>サポートを削除しますか？サポートは元に戻せません</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>DeviceCard</name>
    <message>
        <source>Stop the print? It cannot be continued.</source>
        <translation>プリントを停止しますか？再開はできません。</translation>
    </message>
    <message>
        <source>Sending</source>
        <translation>送信中</translation>
    </message>
    <message>
        <source>No file has been sent yet</source>
        <translation>まだファイルを送信していません</translation>
    </message>
    <message>
        <source>Layer %1 of %2, %3 left</source>
        <translation>レイヤー %1/%2、残り %3</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>再開</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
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
        <translation>更新</translation>
    </message>
</context>
<context>
    <name>DeviceTable</name>
    <message>
        <source>IP address</source>
        <translation>IP アドレス</translation>
    </message>
    <message>
        <source>Printer Name</source>
        <translation>プリンター名</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>更新</translation>
    </message>
</context>
<context>
    <name>DialogContext</name>
    <message>
        <source>Rename</source>
        <translation>名前を変更</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Layer Thickness</source>
        <translation>レイヤー厚</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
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
        <translation>ダウンロード</translation>
    </message>
</context>
<context>
    <name>EditMenu</name>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>すべて選択解除</translation>
    </message>
</context>
<context>
    <name>EmptySceneHint</name>
    <message>
        <source>Start with a model</source>
        <translation>モデルを追加しましょう</translation>
    </message>
    <message>
        <source>Drop STL files here, or open them.</source>
        <translation>ここに STL ファイルをドロップするか、ファイルを開いてください。</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>ファイルを開く</translation>
    </message>
</context>
<context>
    <name>FileList</name>
    <message>
        <source>Nothing here yet</source>
        <translation>まだ何もありません</translation>
    </message>
</context>
<context>
    <name>FileMenu</name>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation>プロジェクトを開く</translation>
    </message>
    <message>
        <source>Open Recent Files</source>
        <translation>最近使ったファイル</translation>
    </message>
    <message>
        <source>Open Recent Projects</source>
        <translation>最近使ったプロジェクト</translation>
    </message>
    <message>
        <source>Save STL</source>
        <translation>STL を保存</translation>
    </message>
    <message>
        <source>Merge Export</source>
        <translation>結合してエクスポート</translation>
    </message>
    <message>
        <source>Respective Exports</source>
        <translation>個別にエクスポート</translation>
    </message>
    <message>
        <source>Save Project As</source>
        <translation>プロジェクトに名前を付けて保存</translation>
    </message>
    <message>
        <source>Standard Model</source>
        <translation>標準モデル</translation>
    </message>
</context>
<context>
    <name>FlowButtons</name>
    <message>
        <source>Parameters have been changed. Do you want to save?</source>
        <translation>パラメーターが変更されました。保存しますか？</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>Send to Printer</source>
        <translation>プリンターに送信</translation>
    </message>
    <message>
        <source>Export to local</source>
        <translation>ローカルにエクスポート</translation>
    </message>
    <message>
        <source>One piece print</source>
        <translation>ワンクリックプリント</translation>
    </message>
</context>
<context>
    <name>FolderView</name>
    <message>
        <source>No file manager could be started. The folder is:</source>
        <translation>ファイルマネージャーを起動できませんでした。フォルダーの場所:</translation>
    </message>
</context>
<context>
    <name>HelpMenu</name>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>環境設定</translation>
    </message>
    <message>
        <source>Check Update</source>
        <translation>更新を確認</translation>
    </message>
    <message>
        <source>View Log</source>
        <translation>ログを表示</translation>
    </message>
    <message>
        <source>Online Feedback</source>
        <translation>オンラインフィードバック</translation>
    </message>
    <message>
        <source>User Manual</source>
        <translation>ユーザーマニュアル</translation>
    </message>
    <message>
        <source>About Us</source>
        <translation>このソフトについて</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
</context>
<context>
    <name>HoneycombPanel</name>
    <message>
        <source>Honeycomb</source>
        <translation>ハニカム</translation>
    </message>
    <message>
        <source>Wall thickness</source>
        <translation>壁の厚さ</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>精度</translation>
    </message>
    <message>
        <source>Higher is finer, and slower.</source>
        <translation>高いほど精細になり、時間がかかります。</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>柱</translation>
    </message>
    <message>
        <source>Hexagonal</source>
        <translation>六角形</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>四角形</translation>
    </message>
    <message>
        <source>Column size</source>
        <translation>柱のサイズ</translation>
    </message>
    <message>
        <source>Column gap</source>
        <translation>柱の間隔</translation>
    </message>
    <message>
        <source>Columns up to the top</source>
        <translation>柱を上端まで伸ばす</translation>
    </message>
    <message>
        <source>Column height</source>
        <translation>柱の高さ</translation>
    </message>
    <message>
        <source>Side holes</source>
        <translation>側面の穴</translation>
    </message>
    <message>
        <source>Hole spacing</source>
        <translation>穴の間隔</translation>
    </message>
    <message>
        <source>Each hole is %1 mm across.</source>
        <translation>各穴の直径は %1 mm です。</translation>
    </message>
    <message>
        <source>Open bottom</source>
        <translation>底面を開ける</translation>
    </message>
    <message>
        <source>Hollow</source>
        <translation>中空化</translation>
    </message>
</context>
<context>
    <name>ImportImageDlg</name>
    <message>
        <source>Import Image</source>
        <translation>画像をインポート</translation>
    </message>
    <message>
        <source>Base Height</source>
        <translation>ベースの高さ</translation>
    </message>
    <message>
        <source>Maximum Height</source>
        <translation>最大の高さ</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>幅</translation>
    </message>
    <message>
        <source>Relief</source>
        <translation>レリーフ</translation>
    </message>
    <message>
        <source>Lighter is higher</source>
        <translation>明るいほど高く</translation>
    </message>
    <message>
        <source>Darker is higher</source>
        <translation>暗いほど高く</translation>
    </message>
    <message>
        <source>Smoothing</source>
        <translation>スムージング</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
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
        <translation>プリンター：</translation>
    </message>
    <message>
        <source>Total Floors: </source>
        <translation>総レイヤー数：</translation>
    </message>
    <message>
        <source>Model: </source>
        <translation>モデル：</translation>
    </message>
    <message>
        <source>Size: </source>
        <translation>サイズ：</translation>
    </message>
    <message>
        <source>Project: </source>
        <translation>プロジェクト：</translation>
    </message>
</context>
<context>
    <name>JobStatusBar</name>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>LayoutPanel</name>
    <message>
        <source>Auto Layout</source>
        <translation>自動配置</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>間隔</translation>
    </message>
    <message>
        <source>Margin</source>
        <translation>余白</translation>
    </message>
    <message>
        <source>Turn models to make room</source>
        <translation>回転して隙間を詰める</translation>
    </message>
    <message>
        <source>Arrange all</source>
        <translation>すべて配置</translation>
    </message>
</context>
<context>
    <name>LcdUsageScale</name>
    <message>
        <source>LCD Usage time statistics</source>
        <translation>LCD 使用時間の統計</translation>
    </message>
</context>
<context>
    <name>LeftToolBar</name>
    <message>
        <source>Library</source>
        <translation>ライブラリ</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>移動</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>回転</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>拡大縮小</translation>
    </message>
    <message>
        <source>Clone</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Auto Layout</source>
        <translation>自動配置</translation>
    </message>
</context>
<context>
    <name>LetteringPanel</name>
    <message>
        <source>Lettering</source>
        <translation>文字入れ</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文字</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>文字の種類</translation>
    </message>
    <message>
        <source>Raised</source>
        <translation>浮き彫り</translation>
    </message>
    <message>
        <source>Sunk</source>
        <translation>彫り込み</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高さ</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>深さ</translation>
    </message>
    <message>
        <source>Click on a model to place the text.</source>
        <translation>モデルをクリックして文字を配置します。</translation>
    </message>
</context>
<context>
    <name>MainMenuBar</name>
    <message>
        <source>More</source>
        <translation>その他</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Open Local Folder</source>
        <translation>ローカルフォルダーを開く</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>保存しました</translation>
    </message>
    <message>
        <source>The openGL version is too low,which will affect the performance of some software.Please update the graphics card driver.</source>
        <translation>OpenGL のバージョンが古いため、一部の機能の動作に影響します。グラフィックドライバーを更新してください。</translation>
    </message>
    <message>
        <source>The model exceeds the printing platform</source>
        <translation>モデルがプラットフォームからはみ出しています</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>続行</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>The project has unsaved changes. Do you want to save it?</source>
        <translation>プロジェクトに未保存の変更があります。保存しますか？</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Don&apos;t Save</source>
        <translation>保存しない</translation>
    </message>
    <message>
        <source>This is the latest version.</source>
        <translation>最新バージョンです。</translation>
    </message>
    <message>
        <source>%1,%2?</source>
        <comment>a finding, then a question about it</comment>
        <translation>%1。%2しますか？</translation>
    </message>
</context>
<context>
    <name>MessageDlg</name>
    <message>
        <source>Saved Successfully</source>
        <translation>保存しました</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>MessageSkipBtnDlg</name>
    <message>
        <source>Skip</source>
        <translation>スキップ</translation>
    </message>
</context>
<context>
    <name>ModelHistoryDlg</name>
    <message>
        <source>Recent Models</source>
        <translation>最近のモデル</translation>
    </message>
    <message>
        <source>Models</source>
        <translation>モデル</translation>
    </message>
    <message>
        <source>Projects</source>
        <translation>プロジェクト</translation>
    </message>
    <message>
        <source>Find more models</source>
        <translation>モデルをさらに探す</translation>
    </message>
</context>
<context>
    <name>ModelLibraryPopup</name>
    <message>
        <source>Library</source>
        <translation>ライブラリ</translation>
    </message>
</context>
<context>
    <name>ModelList</name>
    <message>
        <source>Transparent</source>
        <translation>半透明</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>非表示</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>No models yet</source>
        <translation>モデルがありません</translation>
    </message>
</context>
<context>
    <name>MousePage</name>
    <message>
        <source>Box Selection Model</source>
        <translation>モデルを範囲選択</translation>
    </message>
    <message>
        <source>Hold Left button</source>
        <translation>左ボタンでドラッグ</translation>
    </message>
    <message>
        <source>Move Platform</source>
        <translation>プラットフォームを移動</translation>
    </message>
    <message>
        <source>Hold Middle button</source>
        <translation>中ボタンでドラッグ</translation>
    </message>
    <message>
        <source>Zoom in and out</source>
        <translation>ズームイン／アウト</translation>
    </message>
    <message>
        <source>Scroll Middle button</source>
        <translation>ホイールを回転</translation>
    </message>
    <message>
        <source>Rotate Platform</source>
        <translation>プラットフォームを回転</translation>
    </message>
    <message>
        <source>Hold Right button</source>
        <translation>右ボタンでドラッグ</translation>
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
        <translation>中央</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>底面へ</translation>
    </message>
</context>
<context>
    <name>NewProjectMessageDlg</name>
    <message>
        <source>A new project is about to be opened. Do you want to save the existing project before opening it?</source>
        <translation>新しいプロジェクトを開きます。開く前に現在のプロジェクトを保存しますか？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
</context>
<context>
    <name>NoDevices</name>
    <message>
        <source>Looking for printers on your network...</source>
        <translation>ネットワーク上のプリンターを探しています...</translation>
    </message>
    <message>
        <source>Printers of other models are hidden.</source>
        <translation>他の機種のプリンターは表示されません。</translation>
    </message>
</context>
<context>
    <name>OnePicePrint</name>
    <message>
        <source>One Pice Print</source>
        <translation>ワンクリックプリント</translation>
    </message>
    <message>
        <source>The slice file was not saved.</source>
        <translation>スライスファイルは保存されませんでした。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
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
        <translation>パスワード</translation>
    </message>
</context>
<context>
    <name>PathField</name>
    <message>
        <source>Please choose a file</source>
        <translation>フォルダーを選択してください</translation>
    </message>
</context>
<context>
    <name>PedestalDialog</name>
    <message>
        <source>Base Configure</source>
        <translation>ベースの設定</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高さ</translation>
    </message>
    <message>
        <source>Hole Location</source>
        <translation>穴の位置</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Open Up</source>
        <translation>上向き</translation>
    </message>
    <message>
        <source>Open Down</source>
        <translation>下向き</translation>
    </message>
    <message>
        <source>Executed</source>
        <translation>実行</translation>
    </message>
</context>
<context>
    <name>PreferenceDlg</name>
    <message>
        <source>Shortcut</source>
        <translation>ショートカット</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>マウス</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Print Param</source>
        <translation>プリント設定</translation>
    </message>
    <message>
        <source>Orvane Cloud Settings</source>
        <translation>Orvane Cloud 設定</translation>
    </message>
</context>
<context>
    <name>PrintParamPage</name>
    <message>
        <source>Profile is latest</source>
        <translation>プロファイルは最新です</translation>
    </message>
    <message>
        <source>Profile updates success</source>
        <translation>プロファイルを更新しました</translation>
    </message>
    <message>
        <source>There are parameters available for update. Do you want to update them?</source>
        <translation>更新できるパラメーターがあります。更新しますか？</translation>
    </message>
    <message>
        <source>Printer Model</source>
        <translation>プリンター機種</translation>
    </message>
    <message>
        <source>Get Update</source>
        <translation>更新を取得</translation>
    </message>
    <message>
        <source>Please log in to orvane cloud</source>
        <translation>Orvane Cloud にログインしてください</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>Export All</source>
        <translation>すべてエクスポート</translation>
    </message>
</context>
<context>
    <name>PrinterCard</name>
    <message>
        <source>Added</source>
        <translation>追加済み</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>解像度</translation>
    </message>
    <message>
        <source>screen size: </source>
        <translation>画面サイズ：</translation>
    </message>
</context>
<context>
    <name>PrinterController</name>
    <message>
        <source>The printer &quot;%1&quot; is not known.</source>
        <translation>プリンター「%1」は登録されていません。</translation>
    </message>
</context>
<context>
    <name>PrinterList</name>
    <message>
        <source>Devices on the network</source>
        <translation>ネットワーク上のデバイス</translation>
    </message>
    <message>
        <source>No device found</source>
        <translation>デバイスが見つかりません</translation>
    </message>
</context>
<context>
    <name>PrinterPanel</name>
    <message>
        <source>Import</source>
        <translation>インポート</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>Resin config exported faild</source>
        <translation>レジン設定のエクスポートに失敗しました</translation>
    </message>
    <message>
        <source>Resin config exported successfully</source>
        <translation>レジン設定をエクスポートしました</translation>
    </message>
    <message>
        <source>All resin configs exported successfully</source>
        <translation>すべてのレジン設定をエクスポートしました</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>プリンター</translation>
    </message>
    <message>
        <source>Remove Printer</source>
        <translation>プリンターを削除</translation>
    </message>
    <message>
        <source>Add Printer</source>
        <translation>プリンターを追加</translation>
    </message>
    <message>
        <source>Model List</source>
        <translation>モデル一覧</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Create Model</source>
        <translation>モデルを作成</translation>
    </message>
    <message>
        <source>Delete Model</source>
        <translation>モデルを削除</translation>
    </message>
    <message>
        <source>Choose All</source>
        <translation>すべて選択</translation>
    </message>
    <message>
        <source>Parameter Config</source>
        <translation>パラメーター設定</translation>
    </message>
    <message>
        <source>No parameter configuration is selected</source>
        <translation>パラメーター設定が選択されていません</translation>
    </message>
    <message>
        <source>Resin Name</source>
        <translation>レジン名</translation>
    </message>
    <message>
        <source>Layer Thickness</source>
        <translation>レイヤー厚</translation>
    </message>
    <message>
        <source>Support Name</source>
        <translation>サポート名</translation>
    </message>
</context>
<context>
    <name>Project</name>
    <message>
        <source>The file cannot be read.</source>
        <translation>ファイルを読み込めません。</translation>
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
        <translation>履歴を消去</translation>
    </message>
</context>
<context>
    <name>RepairDlg</name>
    <message>
        <source>Model Repair</source>
        <translation>モデル修復</translation>
    </message>
    <message>
        <source>Faces</source>
        <translation>面</translation>
    </message>
    <message>
        <source>Vertices</source>
        <translation>頂点</translation>
    </message>
    <message>
        <source>Shells</source>
        <translation>シェル</translation>
    </message>
    <message>
        <source>Reversed faces</source>
        <translation>反転した面</translation>
    </message>
    <message>
        <source>Bad edges</source>
        <translation>不正なエッジ</translation>
    </message>
    <message>
        <source>Holes</source>
        <translation>穴</translation>
    </message>
    <message>
        <source>Intersecting faces</source>
        <translation>交差する面</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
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
        <translation>ベースを追加</translation>
    </message>
    <message>
        <source>Model Repair</source>
        <translation>モデル修復</translation>
    </message>
</context>
<context>
    <name>ResinParameters</name>
    <message>
        <source>Global settings</source>
        <translation>全体設定</translation>
    </message>
    <message>
        <source>Exposure Time</source>
        <translation>露光時間</translation>
    </message>
    <message>
        <source>Rising Height</source>
        <translation>リフト高さ</translation>
    </message>
    <message>
        <source>Motor Speed</source>
        <translation>モーター速度</translation>
    </message>
    <message>
        <source>Light-off Delay</source>
        <translation>消灯遅延</translation>
    </message>
    <message>
        <source>Bottom part</source>
        <translation>ボトムレイヤー</translation>
    </message>
    <message>
        <source>Initial Exposure</source>
        <translation>初期露光時間</translation>
    </message>
    <message>
        <source>Bottom Layer Count</source>
        <translation>ボトムレイヤー数</translation>
    </message>
    <message>
        <source>Cushion layer</source>
        <translation>緩衝レイヤー</translation>
    </message>
    <message>
        <source>Cushion layer height</source>
        <translation>緩衝レイヤーの高さ</translation>
    </message>
    <message>
        <source>Cushion layer Motor Speed</source>
        <translation>緩衝レイヤーのモーター速度</translation>
    </message>
    <message>
        <source>Cushion layer Turn off Delay</source>
        <translation>緩衝レイヤーの消灯遅延</translation>
    </message>
    <message>
        <source>Advance settings</source>
        <translation>詳細設定</translation>
    </message>
    <message>
        <source>X-axis Shrinkage Compensation</source>
        <translation>X 軸収縮補正</translation>
    </message>
    <message>
        <source>Y-axis Shrinkage Compensation</source>
        <translation>Y 軸収縮補正</translation>
    </message>
    <message>
        <source>Z-axis Shrinkage Compensation</source>
        <translation>Z 軸収縮補正</translation>
    </message>
    <message>
        <source>XY-axis Contour Compensation</source>
        <translation>XY 軸輪郭補正</translation>
    </message>
    <message>
        <source>Enable Z-axis Penetration Compensation</source>
        <translation>Z 軸浸透補正を有効にする</translation>
    </message>
    <message>
        <source>Z-axis Penetration Compensation</source>
        <translation>Z 軸浸透補正</translation>
    </message>
    <message>
        <source>Enable Anti-aliasing</source>
        <translation>アンチエイリアスを有効にする</translation>
    </message>
    <message>
        <source>Gray Value Range</source>
        <translation>グレー値の範囲</translation>
    </message>
    <message>
        <source>Image Blur</source>
        <translation>画像ぼかし</translation>
    </message>
    <message>
        <source>Image Blurred Pixels</source>
        <translation>ぼかしピクセル数</translation>
    </message>
    <message>
        <source>GPU Acceleration</source>
        <translation>GPU アクセラレーション</translation>
    </message>
</context>
<context>
    <name>RotatePanel</name>
    <message>
        <source>Rotate</source>
        <translation>回転</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
</context>
<context>
    <name>SavePage</name>
    <message>
        <source>The default save path when exporting the model file</source>
        <translation>モデルファイルをエクスポートするときの既定の保存先</translation>
    </message>
    <message>
        <source>The default save path when exporting the slice file</source>
        <translation>スライスファイルをエクスポートするときの既定の保存先</translation>
    </message>
    <message>
        <source>Export the project file to the slice folder while exporting the slices.</source>
        <translation>スライスのエクスポート時に、プロジェクトファイルもスライスのフォルダーにエクスポートする。</translation>
    </message>
</context>
<context>
    <name>ScalePanel</name>
    <message>
        <source>Scale</source>
        <translation>拡大縮小</translation>
    </message>
    <message>
        <source>Keep proportions</source>
        <translation>縦横比を維持</translation>
    </message>
    <message>
        <source>Fit to platform</source>
        <translation>プラットフォームに合わせる</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
</context>
<context>
    <name>SceneMenu</name>
    <message>
        <source>Choose all</source>
        <translation>すべて選択</translation>
    </message>
    <message>
        <source>Delete all</source>
        <translation>すべて削除</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>ファイルを開く</translation>
    </message>
    <message>
        <source>Recent Models</source>
        <translation>最近のモデル</translation>
    </message>
    <message>
        <source>View ISO</source>
        <translation>等角ビュー</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>すべて表示</translation>
    </message>
</context>
<context>
    <name>SelectParameterDlg</name>
    <message>
        <source>Param select</source>
        <translation>パラメーターの選択</translation>
    </message>
    <message>
        <source>Param name</source>
        <translation>パラメーター名</translation>
    </message>
    <message>
        <source>Deletes</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Layer Thickness</source>
        <translation>レイヤー厚</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>インポート</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>名前を付けて保存</translation>
    </message>
    <message>
        <source>More Param</source>
        <translation>その他のパラメーター</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
</context>
<context>
    <name>SelectionMenu</name>
    <message>
        <source>Rotate</source>
        <translation>回転</translation>
    </message>
    <message>
        <source>Lay Flat</source>
        <translation>平らに置く</translation>
    </message>
    <message>
        <source>Auto Layout</source>
        <translation>自動配置</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>非表示</translation>
    </message>
    <message>
        <source>Hide unselected</source>
        <translation>選択外を非表示</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>すべて表示</translation>
    </message>
</context>
<context>
    <name>ShortcutPage</name>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>New Project</source>
        <translation>新規プロジェクト</translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation>プロジェクトを開く</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>プロジェクトを保存</translation>
    </message>
    <message>
        <source>Ctrl + Shlft + S</source>
        <translation>Ctrl + Shift + S</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>ファイルを開く</translation>
    </message>
    <message>
        <source>Save Model</source>
        <translation>モデルを保存</translation>
    </message>
    <message>
        <source>Recent Models</source>
        <translation>最近のモデル</translation>
    </message>
    <message>
        <source>Model Library</source>
        <translation>モデルライブラリ</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>機能</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>移動</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>回転</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>拡大縮小</translation>
    </message>
    <message>
        <source>Clone</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Auto Layout</source>
        <translation>自動配置</translation>
    </message>
    <message>
        <source>Lay Flat</source>
        <translation>平らに置く</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>ミラー</translation>
    </message>
    <message>
        <source>Easy-to-use</source>
        <translation>便利な操作</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>中央に移動</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>底面に移動</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>Move selected models X positive</source>
        <translation>選択したモデルを X+ 方向へ移動</translation>
    </message>
    <message>
        <source>Move selected models X negative</source>
        <translation>選択したモデルを X- 方向へ移動</translation>
    </message>
    <message>
        <source>Move selected models Y positive</source>
        <translation>選択したモデルを Y+ 方向へ移動</translation>
    </message>
    <message>
        <source>Move selected models Y negative</source>
        <translation>選択したモデルを Y- 方向へ移動</translation>
    </message>
    <message>
        <source>Rotate model CW on Z-axis.</source>
        <translation>Z 軸を中心に時計回りに回転</translation>
    </message>
    <message>
        <source>Rotate model CCW on Z-axis.</source>
        <translation>Z 軸を中心に反時計回りに回転</translation>
    </message>
    <message>
        <source>Rotate model CW on X-axis.</source>
        <translation>X 軸を中心に時計回りに回転</translation>
    </message>
    <message>
        <source>Rotate model CCW on X-axis.</source>
        <translation>X 軸を中心に反時計回りに回転</translation>
    </message>
    <message>
        <source>Rotate model CW on Y-axis.</source>
        <translation>Y 軸を中心に時計回りに回転</translation>
    </message>
    <message>
        <source>Rotate model CCW on Y-axis.</source>
        <translation>Y 軸を中心に反時計回りに回転</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Views</source>
        <translation>ビュー</translation>
    </message>
    <message>
        <source>View ISO</source>
        <translation>等角ビュー</translation>
    </message>
    <message>
        <source>View Top</source>
        <translation>上面ビュー</translation>
    </message>
    <message>
        <source>View Bottom</source>
        <translation>底面ビュー</translation>
    </message>
    <message>
        <source>View Left</source>
        <translation>左側面ビュー</translation>
    </message>
    <message>
        <source>View Right</source>
        <translation>右側面ビュー</translation>
    </message>
    <message>
        <source>View Front</source>
        <translation>正面ビュー</translation>
    </message>
    <message>
        <source>View Back</source>
        <translation>背面ビュー</translation>
    </message>
    <message>
        <source>2D section Upward</source>
        <translation>2D 断面を上へ</translation>
    </message>
    <message>
        <source>2D section Downward</source>
        <translation>2D 断面を下へ</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>ズームイン</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>ズームアウト</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>やり直し</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Select All Models</source>
        <translation>すべてのモデルを選択</translation>
    </message>
    <message>
        <source>Select/Deselect Model</source>
        <translation>モデルの選択／選択解除</translation>
    </message>
    <message>
        <source>Ctrl + 左键</source>
        <translation>Ctrl + 左クリック</translation>
    </message>
</context>
<context>
    <name>SliceFlow</name>
    <message>
        <source>There is nothing to print on the platform.</source>
        <translation>プラットフォーム上にプリントするものがありません。</translation>
    </message>
    <message>
        <source>Slicing could not be started.</source>
        <translation>スライスを開始できませんでした。</translation>
    </message>
</context>
<context>
    <name>SliceTransDlg</name>
    <message>
        <source>Printer Management</source>
        <translation>プリンター管理</translation>
    </message>
    <message>
        <source>Slice file name</source>
        <translation>スライスファイル名</translation>
    </message>
    <message>
        <source>   Ip Address</source>
        <translation>   IP アドレス</translation>
    </message>
    <message>
        <source>Only the device of the current model is displayed</source>
        <translation>現在の機種のデバイスのみ表示されます</translation>
    </message>
    <message>
        <source>Slice files saved as</source>
        <translation>スライスファイルの保存先</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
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
        <translation>パラメーターを選択</translation>
    </message>
    <message>
        <source>Auto Layout....</source>
        <translation>自動配置しています...</translation>
    </message>
    <message>
        <source>Slice....</source>
        <translation>スライスしています...</translation>
    </message>
    <message>
        <source>Select Param....</source>
        <translation>パラメーターを選択しています...</translation>
    </message>
    <message>
        <source>Add Support....</source>
        <translation>サポートを追加しています...</translation>
    </message>
    <message>
        <source>Exporter....</source>
        <translation>エクスポートしています...</translation>
    </message>
    <message>
        <source>Exporter Complete!</source>
        <translation>エクスポートが完了しました！</translation>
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
        <translation>球</translation>
    </message>
    <message>
        <source>Cylinder</source>
        <translation>円柱</translation>
    </message>
    <message>
        <source>Cone</source>
        <translation>円錐</translation>
    </message>
    <message>
        <source>Tube</source>
        <translation>チューブ</translation>
    </message>
    <message>
        <source>Torus</source>
        <translation>トーラス</translation>
    </message>
</context>
<context>
    <name>StateLabel</name>
    <message>
        <source>Free</source>
        <translation>待機中</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>一時停止中</translation>
    </message>
    <message>
        <source>Transmission Stopped</source>
        <translation>送信を停止しました</translation>
    </message>
    <message>
        <source>Sending</source>
        <translation>送信中</translation>
    </message>
    <message>
        <source>Send Complete</source>
        <translation>送信完了</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>プリント中</translation>
    </message>
    <message>
        <source>Pausing...</source>
        <translation>一時停止しています...</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>停止しました</translation>
    </message>
    <message>
        <source>Stopping...</source>
        <translation>停止しています...</translation>
    </message>
    <message>
        <source>Print Completed</source>
        <translation>プリント完了</translation>
    </message>
    <message>
        <source>Password error</source>
        <translation>パスワードが違います</translation>
    </message>
    <message>
        <source>Device is busy</source>
        <translation>デバイスは使用中です</translation>
    </message>
    <message>
        <source>Transmission is busy, please try again later!</source>
        <translation>送信中です。しばらくしてからもう一度お試しください。</translation>
    </message>
    <message>
        <source>Verificating</source>
        <translation>検証中</translation>
    </message>
    <message>
        <source>Verification Failed</source>
        <translation>検証に失敗しました</translation>
    </message>
    <message>
        <source>Print Failed</source>
        <translation>プリントに失敗しました</translation>
    </message>
    <message>
        <source>Starting...</source>
        <translation>開始しています...</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>切断されました</translation>
    </message>
    <message>
        <source>Unknown Error</source>
        <translation>不明なエラー</translation>
    </message>
    <message>
        <source>Password required</source>
        <translation>パスワードが必要です</translation>
    </message>
</context>
<context>
    <name>StatusMessage</name>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>StlFile</name>
    <message>
        <source>The file cannot be read.</source>
        <translation>ファイルを読み込めません。</translation>
    </message>
    <message>
        <source>The file is damaged or is not an STL file.</source>
        <translation>ファイルが壊れているか、STL ファイルではありません。</translation>
    </message>
    <message>
        <source>The file holds no triangles.</source>
        <translation>ファイルに三角形が含まれていません。</translation>
    </message>
</context>
<context>
    <name>SupportPanel</name>
    <message>
        <source>This operation will delete the support.Do you want to continue?</source>
        <translation>この操作でサポートが削除されます。続行しますか？</translation>
    </message>
    <message>
        <source>Support config exported successfully</source>
        <translation>サポート設定をエクスポートしました</translation>
    </message>
    <message>
        <source>All support configs exported successfully</source>
        <translation>すべてのサポート設定をエクスポートしました</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>サポート</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>詳細</translation>
    </message>
    <message>
        <source>Support Config</source>
        <translation>サポート設定</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Delete current support configuration?</source>
        <translation>現在のサポート設定を削除しますか？</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>名前を変更</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>インポート</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>ExportAll</source>
        <translation>すべてエクスポート</translation>
    </message>
    <message>
        <source>Height from Platform</source>
        <translation>持ち上げ高さ</translation>
    </message>
    <message>
        <source>Touch Tip Distance</source>
        <translation>接点の間隔</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>角度</translation>
    </message>
    <message>
        <source>Add Base</source>
        <translation>ベースを追加</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>上部</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>中部</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>下部</translation>
    </message>
    <message>
        <source>Base</source>
        <translation>ベース</translation>
    </message>
    <message>
        <source>Top Shape</source>
        <translation>上部の形状</translation>
    </message>
    <message>
        <source>Cone</source>
        <translation>円錐</translation>
    </message>
    <message>
        <source>Upper Diameter</source>
        <translation>上端の直径</translation>
    </message>
    <message>
        <source>Lower Diameter</source>
        <translation>下端の直径</translation>
    </message>
    <message>
        <source>Top Length</source>
        <translation>上部の長さ</translation>
    </message>
    <message>
        <source>Contact Shape</source>
        <translation>接点の形状</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Sphere</source>
        <translation>球</translation>
    </message>
    <message>
        <source>Contact Diameter</source>
        <translation>接点の直径</translation>
    </message>
    <message>
        <source>Contact Depth</source>
        <translation>接点の深さ</translation>
    </message>
    <message>
        <source>Middle Shape</source>
        <translation>中部の形状</translation>
    </message>
    <message>
        <source>Cylinder</source>
        <translation>円柱</translation>
    </message>
    <message>
        <source>Middle Diameter</source>
        <translation>中部の直径</translation>
    </message>
    <message>
        <source>Small Pillar Shape</source>
        <translation>小柱の形状</translation>
    </message>
    <message>
        <source>Prism</source>
        <translation>角柱</translation>
    </message>
    <message>
        <source>Small Pillar Diameter</source>
        <translation>小柱の直径</translation>
    </message>
    <message>
        <source>Bottom Shape</source>
        <translation>下部の形状</translation>
    </message>
    <message>
        <source>Cube</source>
        <translation>立方体</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>厚さ</translation>
    </message>
    <message>
        <source>Base Shape</source>
        <translation>ベースの形状</translation>
    </message>
    <message>
        <source>Skate</source>
        <translation>スケート</translation>
    </message>
    <message>
        <source>Base Scale</source>
        <translation>ベースの倍率</translation>
    </message>
    <message>
        <source>Auto Support</source>
        <translation>自動サポート</translation>
    </message>
    <message>
        <source>All</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>すべて削除</translation>
    </message>
    <message>
        <source>Manual Support</source>
        <translation>手動サポート</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>完了</translation>
    </message>
</context>
<context>
    <name>ToolHint</name>
    <message>
        <source>Mirror along</source>
        <translation>ミラーの軸</translation>
    </message>
    <message>
        <source>Select a model first.</source>
        <translation>先にモデルを選択してください。</translation>
    </message>
</context>
<context>
    <name>ToolPanel</name>
    <message>
        <source>Select a model first.</source>
        <translation>先にモデルを選択してください。</translation>
    </message>
</context>
<context>
    <name>TopToolBar</name>
    <message>
        <source>Hole</source>
        <translation>穴あけ</translation>
    </message>
    <message>
        <source>Hollow part</source>
        <translation>中空化</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>分割</translation>
    </message>
    <message>
        <source>Lettering</source>
        <translation>文字入れ</translation>
    </message>
    <message>
        <source>Ranging</source>
        <translation>距離測定</translation>
    </message>
    <message>
        <source>Lay Flat</source>
        <translation>平らに置く</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>ミラー</translation>
    </message>
    <message>
        <source>Honeycomb</source>
        <translation>ハニカム</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>プロジェクトを保存</translation>
    </message>
    <message>
        <source>Recent Models</source>
        <translation>最近のモデル</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source> (Ctrl+Z))</source>
        <translation> (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>やり直し</translation>
    </message>
    <message>
        <source>Print Control</source>
        <translation>プリント管理</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>アカウント</translation>
    </message>
</context>
<context>
    <name>UpdateDlg</name>
    <message>
        <source>Release Notes</source>
        <translation>リリースノート</translation>
    </message>
    <message>
        <source>Check for updates when the software starts.</source>
        <translation>ソフトウェアの起動時に更新を確認する。</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>スキップ</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>ダウンロード</translation>
    </message>
</context>
<context>
    <name>UploadFinishedNoteDlg</name>
    <message>
        <source>Update completed</source>
        <translation>アップデート完了</translation>
    </message>
    <message>
        <source>The version upgrade is completed, thank you for your continued support!</source>
        <translation>バージョンアップが完了しました。今後ともよろしくお願いいたします。</translation>
    </message>
    <message>
        <source>Release Notes</source>
        <translation>リリースノート</translation>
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
        <translation>「%1」を書き込めませんでした。フォルダーが読み取り専用か、ディスクがいっぱいの可能性があります。</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot;. %2</source>
        <translation>「%1」を開けませんでした。%2</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>ファイルを読み込めません。</translation>
    </message>
    <message>
        <source>The file is damaged or of another kind.</source>
        <translation>ファイルが壊れているか、別の種類のファイルです。</translation>
    </message>
</context>
<context>
    <name>VestaBox</name>
    <message>
        <source>offical_introduction</source>
        <translation>レジン 3D プリンター用のスライサーです。モデルを配置し、中空化してサポートを付け、スライスしてプリンターに送信します。</translation>
    </message>
    <message>
        <source>offical_legal_notice</source>
        <translation>本ソフトウェアは Qt を使用しています。Qt は GNU Lesser General Public License バージョン 3 の下で使用されています。</translation>
    </message>
</context>
<context>
    <name>ViewButtons</name>
    <message>
        <source>View ISO</source>
        <translation>等角ビュー</translation>
    </message>
    <message>
        <source>Perspective View</source>
        <translation>透視投影</translation>
    </message>
    <message>
        <source>Orthogonal View</source>
        <translation>平行投影</translation>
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
        <translation>面と線</translation>
    </message>
    <message>
        <source>View</source>
        <translation>表示</translation>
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
        <translation>パラメーター</translation>
    </message>
    <message>
        <source>Supports</source>
        <translation>サポート</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
</context>
<context>
    <name>hollowPanel</name>
    <message>
        <source>Hollow part</source>
        <translation>中空化</translation>
    </message>
    <message>
        <source>Wall thickness</source>
        <translation>壁の厚さ</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>精度</translation>
    </message>
    <message>
        <source>Higher is finer, and slower.</source>
        <translation>高いほど精細になり、時間がかかります。</translation>
    </message>
    <message>
        <source>Infill</source>
        <translation>インフィル</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Cross pillars</source>
        <translation>十字柱</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>密度</translation>
    </message>
    <message>
        <source>Open bottom</source>
        <translation>底面を開ける</translation>
    </message>
    <message>
        <source>Hollow</source>
        <translation>中空化</translation>
    </message>
    <message>
        <source>Fill solid</source>
        <translation>中実に戻す</translation>
    </message>
</context>
<context>
    <name>info</name>
    <message>
        <source>Hole</source>
        <translation>穴あけ</translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation>直径</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>深さ</translation>
    </message>
    <message>
        <source>Click on a model to drill a hole into it.</source>
        <translation>モデルをクリックして穴を開けます。</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::BaseCommand</name>
    <message>
        <source>Adding a base</source>
        <translation>ベースを追加しています</translation>
    </message>
    <message>
        <source>The cavity of %1 is now closed and would trap resin: drill a drain hole with &quot;Hole&quot;.</source>
        <translation>%1 の空洞が閉じたため、レジンが閉じ込められます。「穴あけ」で排出穴を開けてください。</translation>
    </message>
    <message>
        <source>Adding a base was cancelled; the models are as they were.</source>
        <translation>ベースの追加をキャンセルしました。モデルは元のままです。</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::Commands</name>
    <message>
        <source>Save STL</source>
        <translation>STL を保存</translation>
    </message>
    <message>
        <source>Saving models</source>
        <translation>モデルを保存しています</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::ConfigurationManager</name>
    <message>
        <source>The support settings could not be written to &quot;%1&quot;.</source>
        <translation>サポート設定を「%1」に書き込めませんでした。</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::DLPSupportOp</name>
    <message>
        <source>Click the model to add a support. Press E to move supports.</source>
        <translation>モデルをクリックしてサポートを追加します。E キーでサポートを移動します。</translation>
    </message>
    <message>
        <source>Click a support to delete it, or drag a rectangle and press Delete.</source>
        <translation>サポートをクリックして削除するか、範囲をドラッグして Delete キーを押します。</translation>
    </message>
    <message>
        <source>Drag a support by its tip to move it.</source>
        <translation>サポートの先端をドラッグして移動します。</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::DistanceTool</name>
    <message>
        <source>Click two points to measure the distance between them</source>
        <translation>2 点をクリックすると、その間の距離を測定します</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::DrillTool</name>
    <message>
        <source>Drilling a hole</source>
        <translation>穴を開けています</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::FlattenTool</name>
    <message>
        <source>Click the face that is to lie on the platform</source>
        <translation>プラットフォームに接する面をクリックしてください</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::HollowTool</name>
    <message>
        <source>The cavity of %1 is closed and would trap resin: drill a drain hole with &quot;Hole&quot;.</source>
        <translation>%1 の空洞は閉じているため、レジンが閉じ込められます。「穴あけ」で排出穴を開けてください。</translation>
    </message>
    <message>
        <source>Hollowing was cancelled; the models are as they were.</source>
        <translation>中空化をキャンセルしました。モデルは元のままです。</translation>
    </message>
    <message>
        <source>Filling models</source>
        <translation>モデルを中実に戻しています</translation>
    </message>
    <message>
        <source>Hollowing models</source>
        <translation>モデルを中空化しています</translation>
    </message>
    <message>
        <source>Hollowing left %1 edges of %2 open, where it could not close the surface: check the model before printing, or try another wall thickness.</source>
        <translation>中空化で表面を閉じられず、%2 のエッジが %1 本開いたままです。印刷前にモデルを確認するか、別の壁の厚さを試してください。</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::HoneycombTool</name>
    <message>
        <source>Hollowing models into columns</source>
        <translation>モデルを柱状に中空化しています</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::InfoProvider</name>
    <message>
        <source>%1 models</source>
        <translation>%1 個のモデル</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::LayoutTool</name>
    <message>
        <source>Not all models fit on the platform. The rest were put behind it.</source>
        <translation>すべてのモデルがプラットフォームに収まりません。残りはプラットフォームの後ろに置きました。</translation>
    </message>
    <message>
        <source>Arranging models</source>
        <translation>モデルを配置しています</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::LetterTool</name>
    <message>
        <source>Type a text first.</source>
        <translation>先に文字を入力してください。</translation>
    </message>
    <message>
        <source>Writing letters</source>
        <translation>文字を入れています</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::ModelLoader</name>
    <message>
        <source>Loading models</source>
        <translation>モデルを読み込んでいます</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::PrinterController</name>
    <message>
        <source>Resin profiles</source>
        <translation>レジンプロファイル</translation>
    </message>
    <message>
        <source>Some stored printers or resin profiles are damaged. The file was kept as &quot;%1&quot;.</source>
        <translation>保存されたプリンターまたはレジンプロファイルの一部が壊れています。ファイルは「%1」として残しました。</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>インポート</translation>
    </message>
    <message>
        <source>The profile was imported for the printer &quot;%1&quot;.</source>
        <translation>プロファイルをプリンター「%1」用にインポートしました。</translation>
    </message>
    <message>
        <source>There is no resin profile in &quot;%1&quot;.</source>
        <translation>「%1」にレジンプロファイルがありません。</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>名前を付けて保存</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>Input can not be empty</source>
        <translation>入力してください</translation>
    </message>
    <message>
        <source>This name already exists</source>
        <translation>この名前はすでに存在します</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::Project</name>
    <message>
        <source>Projects</source>
        <translation>プロジェクト</translation>
    </message>
    <message>
        <source>Saving the project</source>
        <translation>プロジェクトを保存しています</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>プロジェクトを保存</translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation>プロジェクトを開く</translation>
    </message>
    <message>
        <source>Opening the project</source>
        <translation>プロジェクトを開いています</translation>
    </message>
    <message>
        <source>The project&apos;s printer and resin were not taken over. %1</source>
        <translation>プロジェクトのプリンターとレジンは引き継がれませんでした。%1</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::RepairCommand</name>
    <message>
        <source>Checking models</source>
        <translation>モデルを検査しています</translation>
    </message>
    <message>
        <source>Repairing models</source>
        <translation>モデルを修復しています</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::SliceFlow</name>
    <message>
        <source>No parameter configuration is selected</source>
        <translation>パラメーター設定が選択されていません</translation>
    </message>
    <message>
        <source>Preparing models</source>
        <translation>モデルを準備しています</translation>
    </message>
    <message>
        <source>Slicing</source>
        <translation>スライスしています</translation>
    </message>
    <message>
        <source>Export to local</source>
        <translation>ローカルにエクスポート</translation>
    </message>
    <message>
        <source>Slice files</source>
        <translation>スライスファイル</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be used as a file name.</source>
        <translation>「%1」はファイル名に使用できません。</translation>
    </message>
    <message>
        <source>Saving a copy</source>
        <translation>コピーを保存しています</translation>
    </message>
    <message>
        <source>What exceeds the printing platform will be cut off: %1. Continue?</source>
        <translation>プラットフォームからはみ出した部分は切り取られます：%1。続行しますか？</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::SplitTool</name>
    <message>
        <source>Select one model to split.</source>
        <translation>分割するモデルを 1 つ選択してください。</translation>
    </message>
    <message>
        <source>Splitting a model</source>
        <translation>モデルを分割しています</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::SupportConfigController</name>
    <message>
        <source>Import support configurations</source>
        <translation>サポート設定をインポート</translation>
    </message>
    <message>
        <source>Export support configuration</source>
        <translation>サポート設定をエクスポート</translation>
    </message>
    <message>
        <source>Export all support configurations</source>
        <translation>すべてのサポート設定をエクスポート</translation>
    </message>
    <message>
        <source>The folder cannot be read, so the support configurations in it are not offered.</source>
        <translation>フォルダーを読み込めないため、その中のサポート設定は表示されません。</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::TcpPrinter</name>
    <message>
        <source>&quot;%1&quot; could not be sent to &quot;%2&quot;.</source>
        <translation>「%1」を「%2」に送信できませんでした。</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::ToolTips</name>
    <message>
        <source>Drag a model, or type its position.</source>
        <translation>モデルをドラッグするか、位置を入力してください。</translation>
    </message>
    <message>
        <source>Arrange all models on the platform.</source>
        <translation>すべてのモデルをプラットフォーム上に配置します。</translation>
    </message>
    <message>
        <source>Drill a hole through which resin can drain.</source>
        <translation>レジンを排出するための穴を開けます。</translation>
    </message>
    <message>
        <source>Save resin by leaving only a wall.</source>
        <translation>外壁だけを残してレジンを節約します。</translation>
    </message>
    <message>
        <source>Cut a model in two.</source>
        <translation>モデルを 2 つに切断します。</translation>
    </message>
    <message>
        <source>Raise or sink a text on the surface.</source>
        <translation>表面に文字を浮き彫りまたは彫り込みます。</translation>
    </message>
    <message>
        <source>Measure the distance between two points.</source>
        <translation>2 点間の距離を測定します。</translation>
    </message>
    <message>
        <source>Turn a face of your choice down onto the platform.</source>
        <translation>選んだ面を下にしてプラットフォームに置きます。</translation>
    </message>
    <message>
        <source>Fill a model with hollow columns.</source>
        <translation>モデルの内部を中空の柱で満たします。</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::TransferModel</name>
    <message>
        <source>The chosen printer is no longer ready. Nothing was sent.</source>
        <translation>選択したプリンターは準備ができていません。何も送信されませんでした。</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::WebSocketPrinter</name>
    <message>
        <source>The connection to &quot;%1&quot; was lost. Sending goes on when the printer is back.</source>
        <translation>「%1」との接続が切れました。プリンターが復帰すると送信を再開します。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be sent to &quot;%2&quot;.</source>
        <translation>「%1」を「%2」に送信できませんでした。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; did not pass the check of &quot;%2&quot;.</source>
        <translation>「%1」は「%2」の検証に合格しませんでした。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has refused the command.</source>
        <translation>「%1」がコマンドを拒否しました。</translation>
    </message>
</context>
<context>
    <name>split</name>
    <message>
        <source>Split</source>
        <translation>分割</translation>
    </message>
    <message>
        <source>Across</source>
        <translation>切断軸</translation>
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
        <translation>%1 のサポートポイントを保存できなかったため、そのサポートはプリントされません。サポートの手順に戻ると元に戻ります。</translation>
    </message>
    <message>
        <source>The support points of %1 could not be saved.</source>
        <translation>%1 のサポートポイントを保存できませんでした。</translation>
    </message>
</context>
<context>
    <name>zvkernel::AccountService</name>
    <message>
        <source>This edition has no cloud service.</source>
        <translation>このエディションにはクラウドサービスがありません。</translation>
    </message>
</context>
<context>
    <name>zvkernel::IoManager</name>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Models and projects</source>
        <translation>モデルとプロジェクト</translation>
    </message>
</context>
<context>
    <name>zvkernel::JobExecutor</name>
    <message>
        <source>There is not enough memory for this operation.</source>
        <translation>この操作に必要なメモリが不足しています。</translation>
    </message>
    <message>
        <source>The operation failed.</source>
        <translation>操作に失敗しました。</translation>
    </message>
</context>
</TS>
