<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>AccountDlg</name>
    <message>
        <source>Account</source>
        <translation>계정</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>비밀번호</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>로그아웃</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>로그인</translation>
    </message>
</context>
<context>
    <name>Actions</name>
    <message>
        <source>New Project</source>
        <translation>새 프로젝트</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>프로젝트 저장</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>실행 취소</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>다시 실행</translation>
    </message>
    <message>
        <source>Delete Model</source>
        <translation>모델 삭제</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>모두 선택</translation>
    </message>
</context>
<context>
    <name>AdaptModelDlg</name>
    <message>
        <source>Tips</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>The model is too large or too small, Scale to the fit size?</source>
        <translation>모델이 너무 크거나 작습니다. 알맞은 크기로 조절할까요?</translation>
    </message>
    <message>
        <source>Delete model</source>
        <translation>모델 삭제</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>무시</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>AddPrinterDlg</name>
    <message>
        <source>Add Printer</source>
        <translation>프린터 추가</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>시리즈</translation>
    </message>
    <message>
        <source>Printer Name</source>
        <translation>프린터 이름</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>검색</translation>
    </message>
    <message>
        <source>No printer of this series has that name.</source>
        <translation>이 시리즈에는 그 이름의 프린터가 없습니다.</translation>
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
        <translation>고급 서포트 설정</translation>
    </message>
    <message>
        <source>Cross Width</source>
        <translation>교차 폭</translation>
    </message>
    <message>
        <source>Cross Start Height</source>
        <translation>교차 시작 높이</translation>
    </message>
    <message>
        <source>Overhangs Only</source>
        <translation>오버행만</translation>
    </message>
    <message>
        <source>Guide Plate Support</source>
        <translation>가이드 플레이트 서포트</translation>
    </message>
</context>
<context>
    <name>AutoUpdateDownloadDlg</name>
    <message>
        <source>Updated</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <source>共</source>
        <translation>전체 </translation>
    </message>
    <message>
        <source>The download is complete and you can start the installation!</source>
        <translation>다운로드가 완료되었습니다. 설치를 시작할 수 있습니다!</translation>
    </message>
    <message>
        <source>The download failed.</source>
        <translation>다운로드에 실패했습니다.</translation>
    </message>
    <message>
        <source>During the update, the software will be closed. Please wait for a moment and the software will automatically restart. Hot update will not delete user configurations.</source>
        <translation>업데이트하는 동안 소프트웨어가 종료됩니다. 잠시 기다리면 소프트웨어가 자동으로 다시 시작됩니다. 핫 업데이트는 사용자 설정을 삭제하지 않습니다.</translation>
    </message>
    <message>
        <source>After the download is complete, the update is automatically performed</source>
        <translation>다운로드가 끝나면 자동으로 업데이트됩니다</translation>
    </message>
    <message>
        <source>Install and restart</source>
        <translation>설치 후 다시 시작</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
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
        <translation>확인</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>알림</translation>
    </message>
</context>
<context>
    <name>CAboutUsDlg</name>
    <message>
        <source>About Us</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>aboutusdialog_webside</source>
        <translation>웹사이트</translation>
    </message>
    <message>
        <source>aboutusdialog_email</source>
        <translation>이메일</translation>
    </message>
    <message>
        <source>aboutusdialog_telephone</source>
        <translation>전화</translation>
    </message>
</context>
<context>
    <name>Clone</name>
    <message>
        <source>Clone</source>
        <translation>복제</translation>
    </message>
    <message>
        <source>Copies</source>
        <translation>개수</translation>
    </message>
</context>
<context>
    <name>CloudAndWifiDlg</name>
    <message>
        <source>Print Control</source>
        <translation>출력 관리</translation>
    </message>
    <message>
        <source>Printer port</source>
        <translation>프린터 포트</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>새로 고침</translation>
    </message>
</context>
<context>
    <name>CloudPage</name>
    <message>
        <source>The default path for downloading models in Orvane Cloud.</source>
        <translation>Orvane Cloud에서 모델을 다운로드할 기본 경로입니다.</translation>
    </message>
    <message>
        <source>Automatically log out when exiting the software</source>
        <translation>소프트웨어 종료 시 자동으로 로그아웃</translation>
    </message>
</context>
<context>
    <name>CusPreferenceObject</name>
    <message>
        <source>Preferences</source>
        <translation>환경 설정</translation>
    </message>
</context>
<context>
    <name>CustomDialogObject</name>
    <message>
        <source>Delete selected supports?</source>
        <translation>선택한 서포트를 삭제할까요?</translation>
    </message>
</context>
<context>
    <name>DeleteSupportDlg</name>
    <message>
        <source>Delete Support?Support can&apos;t be restored</source>
        <translation>서포트를 삭제할까요? 서포트는 복원할 수 없습니다</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>DeviceCard</name>
    <message>
        <source>Stop the print? It cannot be continued.</source>
        <translation>출력을 중지할까요? 다시 이어서 출력할 수 없습니다.</translation>
    </message>
    <message>
        <source>Sending</source>
        <translation>전송 중</translation>
    </message>
    <message>
        <source>No file has been sent yet</source>
        <translation>아직 전송한 파일이 없습니다</translation>
    </message>
    <message>
        <source>Layer %1 of %2, %3 left</source>
        <translation>레이어 %1/%2, %3 남음</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>재개</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>일시 정지</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>중지</translation>
    </message>
</context>
<context>
    <name>DeviceRow</name>
    <message>
        <source>Refresh</source>
        <translation>새로 고침</translation>
    </message>
</context>
<context>
    <name>DeviceTable</name>
    <message>
        <source>IP address</source>
        <translation>IP 주소</translation>
    </message>
    <message>
        <source>Printer Name</source>
        <translation>프린터 이름</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>유형</translation>
    </message>
    <message>
        <source>password</source>
        <translation>비밀번호</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>새로 고침</translation>
    </message>
</context>
<context>
    <name>DialogContext</name>
    <message>
        <source>Rename</source>
        <translation>이름 바꾸기</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Layer Thickness</source>
        <translation>레이어 두께</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>DownloadManagerDlg</name>
    <message>
        <source>Downloads</source>
        <translation>다운로드</translation>
    </message>
</context>
<context>
    <name>EditMenu</name>
    <message>
        <source>Edit</source>
        <translation>편집</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>모두 선택 해제</translation>
    </message>
</context>
<context>
    <name>EmptySceneHint</name>
    <message>
        <source>Start with a model</source>
        <translation>모델로 시작하세요</translation>
    </message>
    <message>
        <source>Drop STL files here, or open them.</source>
        <translation>STL 파일을 여기에 끌어 놓거나 파일을 여세요.</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>파일 열기</translation>
    </message>
</context>
<context>
    <name>FileList</name>
    <message>
        <source>Nothing here yet</source>
        <translation>아직 아무것도 없습니다</translation>
    </message>
</context>
<context>
    <name>FileMenu</name>
    <message>
        <source>File</source>
        <translation>파일</translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation>프로젝트 열기</translation>
    </message>
    <message>
        <source>Open Recent Files</source>
        <translation>최근 파일 열기</translation>
    </message>
    <message>
        <source>Open Recent Projects</source>
        <translation>최근 프로젝트 열기</translation>
    </message>
    <message>
        <source>Save STL</source>
        <translation>STL 저장</translation>
    </message>
    <message>
        <source>Merge Export</source>
        <translation>병합하여 내보내기</translation>
    </message>
    <message>
        <source>Respective Exports</source>
        <translation>개별 내보내기</translation>
    </message>
    <message>
        <source>Save Project As</source>
        <translation>다른 이름으로 프로젝트 저장</translation>
    </message>
    <message>
        <source>Standard Model</source>
        <translation>기본 모델</translation>
    </message>
</context>
<context>
    <name>FlowButtons</name>
    <message>
        <source>Parameters have been changed. Do you want to save?</source>
        <translation>매개변수가 변경되었습니다. 저장할까요?</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>다음</translation>
    </message>
    <message>
        <source>Send to Printer</source>
        <translation>프린터로 전송</translation>
    </message>
    <message>
        <source>Export to local</source>
        <translation>로컬로 내보내기</translation>
    </message>
    <message>
        <source>One piece print</source>
        <translation>원클릭 출력</translation>
    </message>
</context>
<context>
    <name>FolderView</name>
    <message>
        <source>No file manager could be started. The folder is:</source>
        <translation>파일 관리자를 실행할 수 없습니다. 폴더 위치:</translation>
    </message>
</context>
<context>
    <name>HelpMenu</name>
    <message>
        <source>Help</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>환경 설정</translation>
    </message>
    <message>
        <source>Check Update</source>
        <translation>업데이트 확인</translation>
    </message>
    <message>
        <source>View Log</source>
        <translation>로그 보기</translation>
    </message>
    <message>
        <source>Online Feedback</source>
        <translation>온라인 피드백</translation>
    </message>
    <message>
        <source>User Manual</source>
        <translation>사용 설명서</translation>
    </message>
    <message>
        <source>About Us</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
</context>
<context>
    <name>HoneycombPanel</name>
    <message>
        <source>Honeycomb</source>
        <translation>벌집</translation>
    </message>
    <message>
        <source>Wall thickness</source>
        <translation>벽 두께</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>정밀도</translation>
    </message>
    <message>
        <source>Higher is finer, and slower.</source>
        <translation>높을수록 정밀하지만 느려집니다.</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>기둥</translation>
    </message>
    <message>
        <source>Hexagonal</source>
        <translation>육각형</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>사각형</translation>
    </message>
    <message>
        <source>Column size</source>
        <translation>기둥 크기</translation>
    </message>
    <message>
        <source>Column gap</source>
        <translation>기둥 간격</translation>
    </message>
    <message>
        <source>Columns up to the top</source>
        <translation>기둥을 맨 위까지</translation>
    </message>
    <message>
        <source>Column height</source>
        <translation>기둥 높이</translation>
    </message>
    <message>
        <source>Side holes</source>
        <translation>측면 구멍</translation>
    </message>
    <message>
        <source>Hole spacing</source>
        <translation>구멍 간격</translation>
    </message>
    <message>
        <source>Each hole is %1 mm across.</source>
        <translation>각 구멍의 지름은 %1 mm입니다.</translation>
    </message>
    <message>
        <source>Open bottom</source>
        <translation>바닥 열기</translation>
    </message>
    <message>
        <source>Hollow</source>
        <translation>속 비우기</translation>
    </message>
</context>
<context>
    <name>ImportImageDlg</name>
    <message>
        <source>Import Image</source>
        <translation>이미지 가져오기</translation>
    </message>
    <message>
        <source>Base Height</source>
        <translation>베이스 높이</translation>
    </message>
    <message>
        <source>Maximum Height</source>
        <translation>최대 높이</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>너비</translation>
    </message>
    <message>
        <source>Relief</source>
        <translation>릴리프</translation>
    </message>
    <message>
        <source>Lighter is higher</source>
        <translation>밝을수록 높게</translation>
    </message>
    <message>
        <source>Darker is higher</source>
        <translation>어두울수록 높게</translation>
    </message>
    <message>
        <source>Smoothing</source>
        <translation>스무딩</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>InfoBox</name>
    <message>
        <source>Printer: </source>
        <translation>프린터: </translation>
    </message>
    <message>
        <source>Total Floors: </source>
        <translation>총 레이어 수: </translation>
    </message>
    <message>
        <source>Model: </source>
        <translation>모델: </translation>
    </message>
    <message>
        <source>Size: </source>
        <translation>크기: </translation>
    </message>
    <message>
        <source>Project: </source>
        <translation>프로젝트: </translation>
    </message>
</context>
<context>
    <name>JobStatusBar</name>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>LayoutPanel</name>
    <message>
        <source>Auto Layout</source>
        <translation>자동 배치</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>간격</translation>
    </message>
    <message>
        <source>Margin</source>
        <translation>여백</translation>
    </message>
    <message>
        <source>Turn models to make room</source>
        <translation>회전하여 공간 확보</translation>
    </message>
    <message>
        <source>Arrange all</source>
        <translation>모두 배치</translation>
    </message>
</context>
<context>
    <name>LcdUsageScale</name>
    <message>
        <source>LCD Usage time statistics</source>
        <translation>LCD 사용 시간 통계</translation>
    </message>
</context>
<context>
    <name>LeftToolBar</name>
    <message>
        <source>Library</source>
        <translation>라이브러리</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>이동</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>회전</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>크기 조절</translation>
    </message>
    <message>
        <source>Clone</source>
        <translation>복제</translation>
    </message>
    <message>
        <source>Auto Layout</source>
        <translation>자동 배치</translation>
    </message>
</context>
<context>
    <name>LetteringPanel</name>
    <message>
        <source>Lettering</source>
        <translation>문자 새기기</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>텍스트</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>크기</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>문자 방식</translation>
    </message>
    <message>
        <source>Raised</source>
        <translation>양각</translation>
    </message>
    <message>
        <source>Sunk</source>
        <translation>음각</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>높이</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>깊이</translation>
    </message>
    <message>
        <source>Click on a model to place the text.</source>
        <translation>모델을 클릭하여 텍스트를 배치하세요.</translation>
    </message>
</context>
<context>
    <name>MainMenuBar</name>
    <message>
        <source>More</source>
        <translation>더 보기</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Open Local Folder</source>
        <translation>로컬 폴더 열기</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>저장됨</translation>
    </message>
    <message>
        <source>The openGL version is too low,which will affect the performance of some software.Please update the graphics card driver.</source>
        <translation>OpenGL 버전이 너무 낮아 일부 기능의 성능에 영향을 줍니다. 그래픽 카드 드라이버를 업데이트하세요.</translation>
    </message>
    <message>
        <source>The model exceeds the printing platform</source>
        <translation>모델이 출력 플랫폼을 벗어납니다</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>계속</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>The project has unsaved changes. Do you want to save it?</source>
        <translation>프로젝트에 저장하지 않은 변경 사항이 있습니다. 저장할까요?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Don&apos;t Save</source>
        <translation>저장 안 함</translation>
    </message>
    <message>
        <source>This is the latest version.</source>
        <translation>최신 버전입니다.</translation>
    </message>
    <message>
        <source>%1,%2?</source>
        <comment>a finding, then a question about it</comment>
        <translation>%1. %2하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>MessageDlg</name>
    <message>
        <source>Saved Successfully</source>
        <translation>저장했습니다</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>MessageSkipBtnDlg</name>
    <message>
        <source>Skip</source>
        <translation>건너뛰기</translation>
    </message>
</context>
<context>
    <name>ModelHistoryDlg</name>
    <message>
        <source>Recent Models</source>
        <translation>최근 모델</translation>
    </message>
    <message>
        <source>Models</source>
        <translation>모델</translation>
    </message>
    <message>
        <source>Projects</source>
        <translation>프로젝트</translation>
    </message>
    <message>
        <source>Find more models</source>
        <translation>모델 더 찾기</translation>
    </message>
</context>
<context>
    <name>ModelLibraryPopup</name>
    <message>
        <source>Library</source>
        <translation>라이브러리</translation>
    </message>
</context>
<context>
    <name>ModelList</name>
    <message>
        <source>Transparent</source>
        <translation>반투명</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>숨기기</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>표시</translation>
    </message>
    <message>
        <source>No models yet</source>
        <translation>모델이 없습니다</translation>
    </message>
</context>
<context>
    <name>MousePage</name>
    <message>
        <source>Box Selection Model</source>
        <translation>모델 영역 선택</translation>
    </message>
    <message>
        <source>Hold Left button</source>
        <translation>왼쪽 버튼 누르고 끌기</translation>
    </message>
    <message>
        <source>Move Platform</source>
        <translation>플랫폼 이동</translation>
    </message>
    <message>
        <source>Hold Middle button</source>
        <translation>가운데 버튼 누르고 끌기</translation>
    </message>
    <message>
        <source>Zoom in and out</source>
        <translation>확대/축소</translation>
    </message>
    <message>
        <source>Scroll Middle button</source>
        <translation>휠 굴리기</translation>
    </message>
    <message>
        <source>Rotate Platform</source>
        <translation>플랫폼 회전</translation>
    </message>
    <message>
        <source>Hold Right button</source>
        <translation>오른쪽 버튼 누르고 끌기</translation>
    </message>
</context>
<context>
    <name>MovePanel</name>
    <message>
        <source>Move</source>
        <translation>이동</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>가운데</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>바닥으로</translation>
    </message>
</context>
<context>
    <name>NewProjectMessageDlg</name>
    <message>
        <source>A new project is about to be opened. Do you want to save the existing project before opening it?</source>
        <translation>새 프로젝트를 엽니다. 열기 전에 현재 프로젝트를 저장할까요?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
</context>
<context>
    <name>NoDevices</name>
    <message>
        <source>Looking for printers on your network...</source>
        <translation>네트워크에서 프린터를 찾는 중...</translation>
    </message>
    <message>
        <source>Printers of other models are hidden.</source>
        <translation>다른 기종의 프린터는 숨겨집니다.</translation>
    </message>
</context>
<context>
    <name>OnePicePrint</name>
    <message>
        <source>One Pice Print</source>
        <translation>원클릭 출력</translation>
    </message>
    <message>
        <source>The slice file was not saved.</source>
        <translation>슬라이스 파일을 저장하지 않았습니다.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>시작</translation>
    </message>
</context>
<context>
    <name>PasswordField</name>
    <message>
        <source>password</source>
        <translation>비밀번호</translation>
    </message>
</context>
<context>
    <name>PathField</name>
    <message>
        <source>Please choose a file</source>
        <translation>폴더를 선택하세요</translation>
    </message>
</context>
<context>
    <name>PedestalDialog</name>
    <message>
        <source>Base Configure</source>
        <translation>베이스 설정</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>높이</translation>
    </message>
    <message>
        <source>Hole Location</source>
        <translation>구멍 위치</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>자동</translation>
    </message>
    <message>
        <source>Open Up</source>
        <translation>위쪽으로</translation>
    </message>
    <message>
        <source>Open Down</source>
        <translation>아래쪽으로</translation>
    </message>
    <message>
        <source>Executed</source>
        <translation>실행</translation>
    </message>
</context>
<context>
    <name>PreferenceDlg</name>
    <message>
        <source>Shortcut</source>
        <translation>단축키</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>마우스</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Print Param</source>
        <translation>출력 설정</translation>
    </message>
    <message>
        <source>Orvane Cloud Settings</source>
        <translation>Orvane Cloud 설정</translation>
    </message>
</context>
<context>
    <name>PrintParamPage</name>
    <message>
        <source>Profile is latest</source>
        <translation>프로필이 최신입니다</translation>
    </message>
    <message>
        <source>Profile updates success</source>
        <translation>프로필을 업데이트했습니다</translation>
    </message>
    <message>
        <source>There are parameters available for update. Do you want to update them?</source>
        <translation>업데이트할 수 있는 매개변수가 있습니다. 업데이트할까요?</translation>
    </message>
    <message>
        <source>Printer Model</source>
        <translation>프린터 기종</translation>
    </message>
    <message>
        <source>Get Update</source>
        <translation>업데이트 받기</translation>
    </message>
    <message>
        <source>Please log in to orvane cloud</source>
        <translation>Orvane Cloud에 로그인하세요</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>Export All</source>
        <translation>모두 내보내기</translation>
    </message>
</context>
<context>
    <name>PrinterCard</name>
    <message>
        <source>Added</source>
        <translation>추가됨</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>크기</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>해상도</translation>
    </message>
    <message>
        <source>screen size: </source>
        <translation>화면 크기: </translation>
    </message>
</context>
<context>
    <name>PrinterController</name>
    <message>
        <source>The printer &quot;%1&quot; is not known.</source>
        <translation>&quot;%1&quot; 프린터를 알 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>PrinterList</name>
    <message>
        <source>Devices on the network</source>
        <translation>네트워크의 장치</translation>
    </message>
    <message>
        <source>No device found</source>
        <translation>장치를 찾지 못했습니다</translation>
    </message>
</context>
<context>
    <name>PrinterPanel</name>
    <message>
        <source>Import</source>
        <translation>가져오기</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>Resin config exported faild</source>
        <translation>레진 설정을 내보내지 못했습니다</translation>
    </message>
    <message>
        <source>Resin config exported successfully</source>
        <translation>레진 설정을 내보냈습니다</translation>
    </message>
    <message>
        <source>All resin configs exported successfully</source>
        <translation>모든 레진 설정을 내보냈습니다</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>프린터</translation>
    </message>
    <message>
        <source>Remove Printer</source>
        <translation>프린터 제거</translation>
    </message>
    <message>
        <source>Add Printer</source>
        <translation>프린터 추가</translation>
    </message>
    <message>
        <source>Model List</source>
        <translation>모델 목록</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>Create Model</source>
        <translation>모델 만들기</translation>
    </message>
    <message>
        <source>Delete Model</source>
        <translation>모델 삭제</translation>
    </message>
    <message>
        <source>Choose All</source>
        <translation>모두 선택</translation>
    </message>
    <message>
        <source>Parameter Config</source>
        <translation>매개변수 설정</translation>
    </message>
    <message>
        <source>No parameter configuration is selected</source>
        <translation>선택한 매개변수 설정이 없습니다</translation>
    </message>
    <message>
        <source>Resin Name</source>
        <translation>레진 이름</translation>
    </message>
    <message>
        <source>Layer Thickness</source>
        <translation>레이어 두께</translation>
    </message>
    <message>
        <source>Support Name</source>
        <translation>서포트 이름</translation>
    </message>
</context>
<context>
    <name>Project</name>
    <message>
        <source>The file cannot be read.</source>
        <translation>파일을 읽을 수 없습니다.</translation>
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
        <translation>기록 지우기</translation>
    </message>
</context>
<context>
    <name>RepairDlg</name>
    <message>
        <source>Model Repair</source>
        <translation>모델 수리</translation>
    </message>
    <message>
        <source>Faces</source>
        <translation>면</translation>
    </message>
    <message>
        <source>Vertices</source>
        <translation>꼭짓점</translation>
    </message>
    <message>
        <source>Shells</source>
        <translation>셸</translation>
    </message>
    <message>
        <source>Reversed faces</source>
        <translation>뒤집힌 면</translation>
    </message>
    <message>
        <source>Bad edges</source>
        <translation>잘못된 모서리</translation>
    </message>
    <message>
        <source>Holes</source>
        <translation>구멍</translation>
    </message>
    <message>
        <source>Intersecting faces</source>
        <translation>교차하는 면</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>수리</translation>
    </message>
</context>
<context>
    <name>RepairMenu</name>
    <message>
        <source>Repair</source>
        <translation>수리</translation>
    </message>
    <message>
        <source>Add Base</source>
        <translation>베이스 추가</translation>
    </message>
    <message>
        <source>Model Repair</source>
        <translation>모델 수리</translation>
    </message>
</context>
<context>
    <name>ResinParameters</name>
    <message>
        <source>Global settings</source>
        <translation>전체 설정</translation>
    </message>
    <message>
        <source>Exposure Time</source>
        <translation>노출 시간</translation>
    </message>
    <message>
        <source>Rising Height</source>
        <translation>리프트 높이</translation>
    </message>
    <message>
        <source>Motor Speed</source>
        <translation>모터 속도</translation>
    </message>
    <message>
        <source>Light-off Delay</source>
        <translation>소등 지연</translation>
    </message>
    <message>
        <source>Bottom part</source>
        <translation>바닥 레이어</translation>
    </message>
    <message>
        <source>Initial Exposure</source>
        <translation>초기 노출 시간</translation>
    </message>
    <message>
        <source>Bottom Layer Count</source>
        <translation>바닥 레이어 수</translation>
    </message>
    <message>
        <source>Cushion layer</source>
        <translation>완충 레이어</translation>
    </message>
    <message>
        <source>Cushion layer height</source>
        <translation>완충 레이어 높이</translation>
    </message>
    <message>
        <source>Cushion layer Motor Speed</source>
        <translation>완충 레이어 모터 속도</translation>
    </message>
    <message>
        <source>Cushion layer Turn off Delay</source>
        <translation>완충 레이어 소등 지연</translation>
    </message>
    <message>
        <source>Advance settings</source>
        <translation>고급 설정</translation>
    </message>
    <message>
        <source>X-axis Shrinkage Compensation</source>
        <translation>X축 수축 보정</translation>
    </message>
    <message>
        <source>Y-axis Shrinkage Compensation</source>
        <translation>Y축 수축 보정</translation>
    </message>
    <message>
        <source>Z-axis Shrinkage Compensation</source>
        <translation>Z축 수축 보정</translation>
    </message>
    <message>
        <source>XY-axis Contour Compensation</source>
        <translation>XY축 윤곽 보정</translation>
    </message>
    <message>
        <source>Enable Z-axis Penetration Compensation</source>
        <translation>Z축 침투 보정 사용</translation>
    </message>
    <message>
        <source>Z-axis Penetration Compensation</source>
        <translation>Z축 침투 보정</translation>
    </message>
    <message>
        <source>Enable Anti-aliasing</source>
        <translation>안티에일리어싱 사용</translation>
    </message>
    <message>
        <source>Gray Value Range</source>
        <translation>회색조 값 범위</translation>
    </message>
    <message>
        <source>Image Blur</source>
        <translation>이미지 블러</translation>
    </message>
    <message>
        <source>Image Blurred Pixels</source>
        <translation>블러 픽셀 수</translation>
    </message>
    <message>
        <source>GPU Acceleration</source>
        <translation>GPU 가속</translation>
    </message>
</context>
<context>
    <name>RotatePanel</name>
    <message>
        <source>Rotate</source>
        <translation>회전</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>초기화</translation>
    </message>
</context>
<context>
    <name>SavePage</name>
    <message>
        <source>The default save path when exporting the model file</source>
        <translation>모델 파일을 내보낼 때의 기본 저장 경로</translation>
    </message>
    <message>
        <source>The default save path when exporting the slice file</source>
        <translation>슬라이스 파일을 내보낼 때의 기본 저장 경로</translation>
    </message>
    <message>
        <source>Export the project file to the slice folder while exporting the slices.</source>
        <translation>슬라이스를 내보낼 때 프로젝트 파일도 슬라이스 폴더로 내보냅니다.</translation>
    </message>
</context>
<context>
    <name>ScalePanel</name>
    <message>
        <source>Scale</source>
        <translation>크기 조절</translation>
    </message>
    <message>
        <source>Keep proportions</source>
        <translation>비율 유지</translation>
    </message>
    <message>
        <source>Fit to platform</source>
        <translation>플랫폼에 맞추기</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>초기화</translation>
    </message>
</context>
<context>
    <name>SceneMenu</name>
    <message>
        <source>Choose all</source>
        <translation>모두 선택</translation>
    </message>
    <message>
        <source>Delete all</source>
        <translation>모두 삭제</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>파일 열기</translation>
    </message>
    <message>
        <source>Recent Models</source>
        <translation>최근 모델</translation>
    </message>
    <message>
        <source>View ISO</source>
        <translation>등각 보기</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>모두 표시</translation>
    </message>
</context>
<context>
    <name>SelectParameterDlg</name>
    <message>
        <source>Param select</source>
        <translation>매개변수 선택</translation>
    </message>
    <message>
        <source>Param name</source>
        <translation>매개변수 이름</translation>
    </message>
    <message>
        <source>Deletes</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Layer Thickness</source>
        <translation>레이어 두께</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>가져오기</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>편집</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>초기화</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>다른 이름으로 저장</translation>
    </message>
    <message>
        <source>More Param</source>
        <translation>추가 매개변수</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>다음</translation>
    </message>
</context>
<context>
    <name>SelectionMenu</name>
    <message>
        <source>Rotate</source>
        <translation>회전</translation>
    </message>
    <message>
        <source>Lay Flat</source>
        <translation>평평하게 놓기</translation>
    </message>
    <message>
        <source>Auto Layout</source>
        <translation>자동 배치</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>숨기기</translation>
    </message>
    <message>
        <source>Hide unselected</source>
        <translation>선택 외 숨기기</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>모두 표시</translation>
    </message>
</context>
<context>
    <name>ShortcutPage</name>
    <message>
        <source>File</source>
        <translation>파일</translation>
    </message>
    <message>
        <source>New Project</source>
        <translation>새 프로젝트</translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation>프로젝트 열기</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>프로젝트 저장</translation>
    </message>
    <message>
        <source>Ctrl + Shlft + S</source>
        <translation>Ctrl + Shift + S</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>파일 열기</translation>
    </message>
    <message>
        <source>Save Model</source>
        <translation>모델 저장</translation>
    </message>
    <message>
        <source>Recent Models</source>
        <translation>최근 모델</translation>
    </message>
    <message>
        <source>Model Library</source>
        <translation>모델 라이브러리</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>기능</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>이동</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>회전</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>크기 조절</translation>
    </message>
    <message>
        <source>Clone</source>
        <translation>복제</translation>
    </message>
    <message>
        <source>Auto Layout</source>
        <translation>자동 배치</translation>
    </message>
    <message>
        <source>Lay Flat</source>
        <translation>평평하게 놓기</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>미러</translation>
    </message>
    <message>
        <source>Easy-to-use</source>
        <translation>편의 기능</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>가운데로 이동</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>바닥으로 이동</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>붙여넣기</translation>
    </message>
    <message>
        <source>Move selected models X positive</source>
        <translation>선택한 모델을 X+ 방향으로 이동</translation>
    </message>
    <message>
        <source>Move selected models X negative</source>
        <translation>선택한 모델을 X- 방향으로 이동</translation>
    </message>
    <message>
        <source>Move selected models Y positive</source>
        <translation>선택한 모델을 Y+ 방향으로 이동</translation>
    </message>
    <message>
        <source>Move selected models Y negative</source>
        <translation>선택한 모델을 Y- 방향으로 이동</translation>
    </message>
    <message>
        <source>Rotate model CW on Z-axis.</source>
        <translation>Z축 기준 시계 방향 회전</translation>
    </message>
    <message>
        <source>Rotate model CCW on Z-axis.</source>
        <translation>Z축 기준 시계 반대 방향 회전</translation>
    </message>
    <message>
        <source>Rotate model CW on X-axis.</source>
        <translation>X축 기준 시계 방향 회전</translation>
    </message>
    <message>
        <source>Rotate model CCW on X-axis.</source>
        <translation>X축 기준 시계 반대 방향 회전</translation>
    </message>
    <message>
        <source>Rotate model CW on Y-axis.</source>
        <translation>Y축 기준 시계 방향 회전</translation>
    </message>
    <message>
        <source>Rotate model CCW on Y-axis.</source>
        <translation>Y축 기준 시계 반대 방향 회전</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>Views</source>
        <translation>보기</translation>
    </message>
    <message>
        <source>View ISO</source>
        <translation>등각 보기</translation>
    </message>
    <message>
        <source>View Top</source>
        <translation>위쪽 보기</translation>
    </message>
    <message>
        <source>View Bottom</source>
        <translation>아래쪽 보기</translation>
    </message>
    <message>
        <source>View Left</source>
        <translation>왼쪽 보기</translation>
    </message>
    <message>
        <source>View Right</source>
        <translation>오른쪽 보기</translation>
    </message>
    <message>
        <source>View Front</source>
        <translation>앞쪽 보기</translation>
    </message>
    <message>
        <source>View Back</source>
        <translation>뒤쪽 보기</translation>
    </message>
    <message>
        <source>2D section Upward</source>
        <translation>2D 단면 위로</translation>
    </message>
    <message>
        <source>2D section Downward</source>
        <translation>2D 단면 아래로</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>확대</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>축소</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>편집</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>실행 취소</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>다시 실행</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Select All Models</source>
        <translation>모든 모델 선택</translation>
    </message>
    <message>
        <source>Select/Deselect Model</source>
        <translation>모델 선택/선택 해제</translation>
    </message>
    <message>
        <source>Ctrl + 左键</source>
        <translation>Ctrl + 왼쪽 클릭</translation>
    </message>
</context>
<context>
    <name>SliceFlow</name>
    <message>
        <source>There is nothing to print on the platform.</source>
        <translation>플랫폼에 출력할 것이 없습니다.</translation>
    </message>
    <message>
        <source>Slicing could not be started.</source>
        <translation>슬라이스를 시작할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>SliceTransDlg</name>
    <message>
        <source>Printer Management</source>
        <translation>프린터 관리</translation>
    </message>
    <message>
        <source>Slice file name</source>
        <translation>슬라이스 파일 이름</translation>
    </message>
    <message>
        <source>   Ip Address</source>
        <translation>   IP 주소</translation>
    </message>
    <message>
        <source>Only the device of the current model is displayed</source>
        <translation>현재 기종의 장치만 표시됩니다</translation>
    </message>
    <message>
        <source>Slice files saved as</source>
        <translation>슬라이스 파일 저장 위치</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>SlicerParamCfgPage</name>
    <message>
        <source>Select Param</source>
        <translation>매개변수 선택</translation>
    </message>
    <message>
        <source>Auto Layout....</source>
        <translation>자동 배치 중...</translation>
    </message>
    <message>
        <source>Slice....</source>
        <translation>슬라이스 중...</translation>
    </message>
    <message>
        <source>Select Param....</source>
        <translation>매개변수 선택 중...</translation>
    </message>
    <message>
        <source>Add Support....</source>
        <translation>서포트 추가 중...</translation>
    </message>
    <message>
        <source>Exporter....</source>
        <translation>내보내는 중...</translation>
    </message>
    <message>
        <source>Exporter Complete!</source>
        <translation>내보내기 완료!</translation>
    </message>
</context>
<context>
    <name>StandardModels</name>
    <message>
        <source>Cube</source>
        <translation>정육면체</translation>
    </message>
    <message>
        <source>Sphere</source>
        <translation>구</translation>
    </message>
    <message>
        <source>Cylinder</source>
        <translation>원기둥</translation>
    </message>
    <message>
        <source>Cone</source>
        <translation>원뿔</translation>
    </message>
    <message>
        <source>Tube</source>
        <translation>튜브</translation>
    </message>
    <message>
        <source>Torus</source>
        <translation>토러스</translation>
    </message>
</context>
<context>
    <name>StateLabel</name>
    <message>
        <source>Free</source>
        <translation>대기 중</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>일시 정지됨</translation>
    </message>
    <message>
        <source>Transmission Stopped</source>
        <translation>전송 중지됨</translation>
    </message>
    <message>
        <source>Sending</source>
        <translation>전송 중</translation>
    </message>
    <message>
        <source>Send Complete</source>
        <translation>전송 완료</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>출력 중</translation>
    </message>
    <message>
        <source>Pausing...</source>
        <translation>일시 정지 중...</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>중지됨</translation>
    </message>
    <message>
        <source>Stopping...</source>
        <translation>중지 중...</translation>
    </message>
    <message>
        <source>Print Completed</source>
        <translation>출력 완료</translation>
    </message>
    <message>
        <source>Password error</source>
        <translation>비밀번호 오류</translation>
    </message>
    <message>
        <source>Device is busy</source>
        <translation>장치가 사용 중입니다</translation>
    </message>
    <message>
        <source>Transmission is busy, please try again later!</source>
        <translation>전송 중입니다. 잠시 후 다시 시도하세요!</translation>
    </message>
    <message>
        <source>Verificating</source>
        <translation>확인 중</translation>
    </message>
    <message>
        <source>Verification Failed</source>
        <translation>확인 실패</translation>
    </message>
    <message>
        <source>Print Failed</source>
        <translation>출력 실패</translation>
    </message>
    <message>
        <source>Starting...</source>
        <translation>시작 중...</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>연결 끊김</translation>
    </message>
    <message>
        <source>Unknown Error</source>
        <translation>알 수 없는 오류</translation>
    </message>
    <message>
        <source>Password required</source>
        <translation>비밀번호 필요</translation>
    </message>
</context>
<context>
    <name>StatusMessage</name>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>StlFile</name>
    <message>
        <source>The file cannot be read.</source>
        <translation>파일을 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>The file is damaged or is not an STL file.</source>
        <translation>파일이 손상되었거나 STL 파일이 아닙니다.</translation>
    </message>
    <message>
        <source>The file holds no triangles.</source>
        <translation>파일에 삼각형이 없습니다.</translation>
    </message>
</context>
<context>
    <name>SupportPanel</name>
    <message>
        <source>This operation will delete the support.Do you want to continue?</source>
        <translation>이 작업을 하면 서포트가 삭제됩니다. 계속할까요?</translation>
    </message>
    <message>
        <source>Support config exported successfully</source>
        <translation>서포트 설정을 내보냈습니다</translation>
    </message>
    <message>
        <source>All support configs exported successfully</source>
        <translation>모든 서포트 설정을 내보냈습니다</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>서포트</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>편집</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>고급</translation>
    </message>
    <message>
        <source>Support Config</source>
        <translation>서포트 설정</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Delete current support configuration?</source>
        <translation>현재 서포트 설정을 삭제할까요?</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>이름 바꾸기</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>초기화</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>가져오기</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>ExportAll</source>
        <translation>모두 내보내기</translation>
    </message>
    <message>
        <source>Height from Platform</source>
        <translation>플랫폼과의 높이</translation>
    </message>
    <message>
        <source>Touch Tip Distance</source>
        <translation>접점 간격</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>각도</translation>
    </message>
    <message>
        <source>Add Base</source>
        <translation>베이스 추가</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>상단</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>중간</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>하단</translation>
    </message>
    <message>
        <source>Base</source>
        <translation>베이스</translation>
    </message>
    <message>
        <source>Top Shape</source>
        <translation>상단 모양</translation>
    </message>
    <message>
        <source>Cone</source>
        <translation>원뿔</translation>
    </message>
    <message>
        <source>Upper Diameter</source>
        <translation>위쪽 지름</translation>
    </message>
    <message>
        <source>Lower Diameter</source>
        <translation>아래쪽 지름</translation>
    </message>
    <message>
        <source>Top Length</source>
        <translation>상단 길이</translation>
    </message>
    <message>
        <source>Contact Shape</source>
        <translation>접점 모양</translation>
    </message>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>Sphere</source>
        <translation>구</translation>
    </message>
    <message>
        <source>Contact Diameter</source>
        <translation>접점 지름</translation>
    </message>
    <message>
        <source>Contact Depth</source>
        <translation>접점 깊이</translation>
    </message>
    <message>
        <source>Middle Shape</source>
        <translation>중간 모양</translation>
    </message>
    <message>
        <source>Cylinder</source>
        <translation>원기둥</translation>
    </message>
    <message>
        <source>Middle Diameter</source>
        <translation>중간 지름</translation>
    </message>
    <message>
        <source>Small Pillar Shape</source>
        <translation>작은 기둥 모양</translation>
    </message>
    <message>
        <source>Prism</source>
        <translation>각기둥</translation>
    </message>
    <message>
        <source>Small Pillar Diameter</source>
        <translation>작은 기둥 지름</translation>
    </message>
    <message>
        <source>Bottom Shape</source>
        <translation>하단 모양</translation>
    </message>
    <message>
        <source>Cube</source>
        <translation>정육면체</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>두께</translation>
    </message>
    <message>
        <source>Base Shape</source>
        <translation>베이스 모양</translation>
    </message>
    <message>
        <source>Skate</source>
        <translation>스케이트</translation>
    </message>
    <message>
        <source>Base Scale</source>
        <translation>베이스 배율</translation>
    </message>
    <message>
        <source>Auto Support</source>
        <translation>자동 서포트</translation>
    </message>
    <message>
        <source>All</source>
        <translation>전체</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>모두 삭제</translation>
    </message>
    <message>
        <source>Manual Support</source>
        <translation>수동 서포트</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>완료</translation>
    </message>
</context>
<context>
    <name>ToolHint</name>
    <message>
        <source>Mirror along</source>
        <translation>미러 축</translation>
    </message>
    <message>
        <source>Select a model first.</source>
        <translation>먼저 모델을 선택하세요.</translation>
    </message>
</context>
<context>
    <name>ToolPanel</name>
    <message>
        <source>Select a model first.</source>
        <translation>먼저 모델을 선택하세요.</translation>
    </message>
</context>
<context>
    <name>TopToolBar</name>
    <message>
        <source>Hole</source>
        <translation>구멍 뚫기</translation>
    </message>
    <message>
        <source>Hollow part</source>
        <translation>속 비우기</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>분할</translation>
    </message>
    <message>
        <source>Lettering</source>
        <translation>문자 새기기</translation>
    </message>
    <message>
        <source>Ranging</source>
        <translation>거리 측정</translation>
    </message>
    <message>
        <source>Lay Flat</source>
        <translation>평평하게 놓기</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>미러</translation>
    </message>
    <message>
        <source>Honeycomb</source>
        <translation>벌집</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>프로젝트 저장</translation>
    </message>
    <message>
        <source>Recent Models</source>
        <translation>최근 모델</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>실행 취소</translation>
    </message>
    <message>
        <source> (Ctrl+Z))</source>
        <translation> (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>다시 실행</translation>
    </message>
    <message>
        <source>Print Control</source>
        <translation>출력 관리</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>다운로드</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>계정</translation>
    </message>
</context>
<context>
    <name>UpdateDlg</name>
    <message>
        <source>Release Notes</source>
        <translation>릴리스 노트</translation>
    </message>
    <message>
        <source>Check for updates when the software starts.</source>
        <translation>소프트웨어 시작 시 업데이트를 확인합니다.</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>건너뛰기</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>다운로드</translation>
    </message>
</context>
<context>
    <name>UploadFinishedNoteDlg</name>
    <message>
        <source>Update completed</source>
        <translation>업데이트 완료</translation>
    </message>
    <message>
        <source>The version upgrade is completed, thank you for your continued support!</source>
        <translation>버전 업그레이드가 완료되었습니다. 변함없는 성원에 감사드립니다!</translation>
    </message>
    <message>
        <source>Release Notes</source>
        <translation>릴리스 노트</translation>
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
        <translation>&quot;%1&quot;을(를) 쓸 수 없습니다. 폴더가 읽기 전용이거나 디스크가 가득 찼을 수 있습니다.</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot;. %2</source>
        <translation>&quot;%1&quot;을(를) 열 수 없습니다. %2</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>파일을 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>The file is damaged or of another kind.</source>
        <translation>파일이 손상되었거나 다른 종류의 파일입니다.</translation>
    </message>
</context>
<context>
    <name>VestaBox</name>
    <message>
        <source>offical_introduction</source>
        <translation>레진 3D 프린터용 슬라이서입니다. 모델을 배치하고, 속을 비우고, 서포트를 추가한 뒤 슬라이스하여 프린터로 보냅니다.</translation>
    </message>
    <message>
        <source>offical_legal_notice</source>
        <translation>이 소프트웨어는 Qt로 만들어졌으며, Qt는 GNU Lesser General Public License 버전 3에 따라 사용됩니다.</translation>
    </message>
</context>
<context>
    <name>ViewButtons</name>
    <message>
        <source>View ISO</source>
        <translation>등각 보기</translation>
    </message>
    <message>
        <source>Perspective View</source>
        <translation>원근 보기</translation>
    </message>
    <message>
        <source>Orthogonal View</source>
        <translation>직교 보기</translation>
    </message>
</context>
<context>
    <name>ViewCube</name>
    <message>
        <source>Top</source>
        <translation>상</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>하</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>좌</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>우</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>전</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>후</translation>
    </message>
</context>
<context>
    <name>ViewMenu</name>
    <message>
        <source>ShowModelFace</source>
        <translation>면</translation>
    </message>
    <message>
        <source>ShowModelLine</source>
        <translation>선</translation>
    </message>
    <message>
        <source>ShowModelFaceLine</source>
        <translation>면과 선</translation>
    </message>
    <message>
        <source>View</source>
        <translation>보기</translation>
    </message>
</context>
<context>
    <name>WorkFlowBar</name>
    <message>
        <source>Prepare</source>
        <translation>준비</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>매개변수</translation>
    </message>
    <message>
        <source>Supports</source>
        <translation>서포트</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>배치</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
</context>
<context>
    <name>hollowPanel</name>
    <message>
        <source>Hollow part</source>
        <translation>속 비우기</translation>
    </message>
    <message>
        <source>Wall thickness</source>
        <translation>벽 두께</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>정밀도</translation>
    </message>
    <message>
        <source>Higher is finer, and slower.</source>
        <translation>높을수록 정밀하지만 느려집니다.</translation>
    </message>
    <message>
        <source>Infill</source>
        <translation>내부 채움</translation>
    </message>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>Cross pillars</source>
        <translation>십자 기둥</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>밀도</translation>
    </message>
    <message>
        <source>Open bottom</source>
        <translation>바닥 열기</translation>
    </message>
    <message>
        <source>Hollow</source>
        <translation>속 비우기</translation>
    </message>
    <message>
        <source>Fill solid</source>
        <translation>속 채우기</translation>
    </message>
</context>
<context>
    <name>info</name>
    <message>
        <source>Hole</source>
        <translation>구멍 뚫기</translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation>지름</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>깊이</translation>
    </message>
    <message>
        <source>Click on a model to drill a hole into it.</source>
        <translation>모델을 클릭하여 구멍을 뚫으세요.</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::BaseCommand</name>
    <message>
        <source>Adding a base</source>
        <translation>베이스 추가 중</translation>
    </message>
    <message>
        <source>The cavity of %1 is now closed and would trap resin: drill a drain hole with &quot;Hole&quot;.</source>
        <translation>%1의 빈 공간이 막혀 레진이 갇히게 됩니다. &quot;구멍 뚫기&quot;로 배출 구멍을 뚫으세요.</translation>
    </message>
    <message>
        <source>Adding a base was cancelled; the models are as they were.</source>
        <translation>베이스 추가를 취소했습니다. 모델은 그대로입니다.</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::Commands</name>
    <message>
        <source>Save STL</source>
        <translation>STL 저장</translation>
    </message>
    <message>
        <source>Saving models</source>
        <translation>모델 저장 중</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::ConfigurationManager</name>
    <message>
        <source>The support settings could not be written to &quot;%1&quot;.</source>
        <translation>서포트 설정을 &quot;%1&quot;에 쓸 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::DLPSupportOp</name>
    <message>
        <source>Click the model to add a support. Press E to move supports.</source>
        <translation>모델을 클릭하면 서포트가 추가됩니다. E 키를 누르면 서포트를 이동합니다.</translation>
    </message>
    <message>
        <source>Click a support to delete it, or drag a rectangle and press Delete.</source>
        <translation>서포트를 클릭하여 삭제하거나, 사각형을 드래그한 뒤 Delete 키를 누르세요.</translation>
    </message>
    <message>
        <source>Drag a support by its tip to move it.</source>
        <translation>서포트의 끝을 드래그하여 이동하세요.</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::DistanceTool</name>
    <message>
        <source>Click two points to measure the distance between them</source>
        <translation>두 점을 클릭하면 그 사이의 거리를 측정합니다</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::DrillTool</name>
    <message>
        <source>Drilling a hole</source>
        <translation>구멍 뚫는 중</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::FlattenTool</name>
    <message>
        <source>Click the face that is to lie on the platform</source>
        <translation>플랫폼에 닿을 면을 클릭하세요</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::HollowTool</name>
    <message>
        <source>The cavity of %1 is closed and would trap resin: drill a drain hole with &quot;Hole&quot;.</source>
        <translation>%1의 빈 공간이 막혀 있어 레진이 갇힙니다. &quot;구멍 뚫기&quot;로 배출 구멍을 뚫으세요.</translation>
    </message>
    <message>
        <source>Hollowing was cancelled; the models are as they were.</source>
        <translation>속 비우기를 취소했습니다. 모델은 그대로입니다.</translation>
    </message>
    <message>
        <source>Filling models</source>
        <translation>모델 속 채우는 중</translation>
    </message>
    <message>
        <source>Hollowing models</source>
        <translation>모델 속 비우는 중</translation>
    </message>
    <message>
        <source>Hollowing left %1 edges of %2 open, where it could not close the surface: check the model before printing, or try another wall thickness.</source>
        <translation>속 비우기가 표면을 닫지 못해 %2의 모서리 %1개가 열린 채로 남았습니다. 인쇄하기 전에 모델을 확인하거나 다른 벽 두께를 시도하세요.</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::HoneycombTool</name>
    <message>
        <source>Hollowing models into columns</source>
        <translation>모델을 기둥 구조로 비우는 중</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::InfoProvider</name>
    <message>
        <source>%1 models</source>
        <translation>모델 %1개</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::LayoutTool</name>
    <message>
        <source>Not all models fit on the platform. The rest were put behind it.</source>
        <translation>모든 모델이 플랫폼에 들어가지 않습니다. 나머지는 플랫폼 뒤에 놓았습니다.</translation>
    </message>
    <message>
        <source>Arranging models</source>
        <translation>모델 배치 중</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::LetterTool</name>
    <message>
        <source>Type a text first.</source>
        <translation>먼저 텍스트를 입력하세요.</translation>
    </message>
    <message>
        <source>Writing letters</source>
        <translation>문자 새기는 중</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::ModelLoader</name>
    <message>
        <source>Loading models</source>
        <translation>모델 불러오는 중</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::PrinterController</name>
    <message>
        <source>Resin profiles</source>
        <translation>레진 프로필</translation>
    </message>
    <message>
        <source>Some stored printers or resin profiles are damaged. The file was kept as &quot;%1&quot;.</source>
        <translation>저장된 프린터나 레진 프로필 일부가 손상되었습니다. 파일은 &quot;%1&quot;(으)로 보관했습니다.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>가져오기</translation>
    </message>
    <message>
        <source>The profile was imported for the printer &quot;%1&quot;.</source>
        <translation>&quot;%1&quot; 프린터용으로 프로필을 가져왔습니다.</translation>
    </message>
    <message>
        <source>There is no resin profile in &quot;%1&quot;.</source>
        <translation>&quot;%1&quot;에 레진 프로필이 없습니다.</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>다른 이름으로 저장</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>Input can not be empty</source>
        <translation>입력란을 비워 둘 수 없습니다</translation>
    </message>
    <message>
        <source>This name already exists</source>
        <translation>이미 있는 이름입니다</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::Project</name>
    <message>
        <source>Projects</source>
        <translation>프로젝트</translation>
    </message>
    <message>
        <source>Saving the project</source>
        <translation>프로젝트 저장 중</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>프로젝트 저장</translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation>프로젝트 열기</translation>
    </message>
    <message>
        <source>Opening the project</source>
        <translation>프로젝트 여는 중</translation>
    </message>
    <message>
        <source>The project&apos;s printer and resin were not taken over. %1</source>
        <translation>프로젝트의 프린터와 레진은 가져오지 않았습니다. %1</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::RepairCommand</name>
    <message>
        <source>Checking models</source>
        <translation>모델 검사 중</translation>
    </message>
    <message>
        <source>Repairing models</source>
        <translation>모델 수리 중</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::SliceFlow</name>
    <message>
        <source>No parameter configuration is selected</source>
        <translation>선택한 매개변수 설정이 없습니다</translation>
    </message>
    <message>
        <source>Preparing models</source>
        <translation>모델 준비 중</translation>
    </message>
    <message>
        <source>Slicing</source>
        <translation>슬라이스 중</translation>
    </message>
    <message>
        <source>Export to local</source>
        <translation>로컬로 내보내기</translation>
    </message>
    <message>
        <source>Slice files</source>
        <translation>슬라이스 파일</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be used as a file name.</source>
        <translation>&quot;%1&quot;은(는) 파일 이름으로 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>Saving a copy</source>
        <translation>사본 저장 중</translation>
    </message>
    <message>
        <source>What exceeds the printing platform will be cut off: %1. Continue?</source>
        <translation>플랫폼을 벗어난 부분은 잘립니다: %1. 계속할까요?</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::SplitTool</name>
    <message>
        <source>Select one model to split.</source>
        <translation>분할할 모델을 하나 선택하세요.</translation>
    </message>
    <message>
        <source>Splitting a model</source>
        <translation>모델 분할 중</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::SupportConfigController</name>
    <message>
        <source>Import support configurations</source>
        <translation>서포트 설정 가져오기</translation>
    </message>
    <message>
        <source>Export support configuration</source>
        <translation>서포트 설정 내보내기</translation>
    </message>
    <message>
        <source>Export all support configurations</source>
        <translation>모든 서포트 설정 내보내기</translation>
    </message>
    <message>
        <source>The folder cannot be read, so the support configurations in it are not offered.</source>
        <translation>폴더를 읽을 수 없어 그 안의 서포트 설정이 표시되지 않습니다.</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::TcpPrinter</name>
    <message>
        <source>&quot;%1&quot; could not be sent to &quot;%2&quot;.</source>
        <translation>&quot;%1&quot;을(를) &quot;%2&quot;(으)로 보낼 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::ToolTips</name>
    <message>
        <source>Drag a model, or type its position.</source>
        <translation>모델을 드래그하거나 위치를 입력하세요.</translation>
    </message>
    <message>
        <source>Arrange all models on the platform.</source>
        <translation>모든 모델을 플랫폼에 배치합니다.</translation>
    </message>
    <message>
        <source>Drill a hole through which resin can drain.</source>
        <translation>레진이 빠져나갈 구멍을 뚫습니다.</translation>
    </message>
    <message>
        <source>Save resin by leaving only a wall.</source>
        <translation>벽만 남겨 레진을 절약합니다.</translation>
    </message>
    <message>
        <source>Cut a model in two.</source>
        <translation>모델을 둘로 자릅니다.</translation>
    </message>
    <message>
        <source>Raise or sink a text on the surface.</source>
        <translation>표면에 문자를 돋을새김하거나 새겨 넣습니다.</translation>
    </message>
    <message>
        <source>Measure the distance between two points.</source>
        <translation>두 점 사이의 거리를 측정합니다.</translation>
    </message>
    <message>
        <source>Turn a face of your choice down onto the platform.</source>
        <translation>선택한 면이 플랫폼에 닿도록 돌립니다.</translation>
    </message>
    <message>
        <source>Fill a model with hollow columns.</source>
        <translation>모델 내부를 속이 빈 기둥으로 채웁니다.</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::TransferModel</name>
    <message>
        <source>The chosen printer is no longer ready. Nothing was sent.</source>
        <translation>선택한 프린터가 더 이상 준비 상태가 아닙니다. 아무것도 보내지 않았습니다.</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::WebSocketPrinter</name>
    <message>
        <source>The connection to &quot;%1&quot; was lost. Sending goes on when the printer is back.</source>
        <translation>&quot;%1&quot;와(과)의 연결이 끊어졌습니다. 프린터가 다시 연결되면 전송을 계속합니다.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be sent to &quot;%2&quot;.</source>
        <translation>&quot;%1&quot;을(를) &quot;%2&quot;(으)로 보낼 수 없습니다.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; did not pass the check of &quot;%2&quot;.</source>
        <translation>&quot;%1&quot;이(가) &quot;%2&quot;의 검사를 통과하지 못했습니다.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has refused the command.</source>
        <translation>&quot;%1&quot;이(가) 명령을 거부했습니다.</translation>
    </message>
</context>
<context>
    <name>split</name>
    <message>
        <source>Split</source>
        <translation>분할</translation>
    </message>
    <message>
        <source>Across</source>
        <translation>축</translation>
    </message>
    <message>
        <source>At</source>
        <translation>위치</translation>
    </message>
</context>
<context>
    <name>supportbay::SupportWorkFlow</name>
    <message>
        <source>The support points of %1 could not be saved, so its supports will not be printed. They come back when you return to the support step.</source>
        <translation>%1의 서포트 지점을 저장할 수 없어 해당 서포트는 출력되지 않습니다. 서포트 단계로 돌아가면 다시 나타납니다.</translation>
    </message>
    <message>
        <source>The support points of %1 could not be saved.</source>
        <translation>%1의 서포트 지점을 저장할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>zvkernel::AccountService</name>
    <message>
        <source>This edition has no cloud service.</source>
        <translation>이 에디션에는 클라우드 서비스가 없습니다.</translation>
    </message>
</context>
<context>
    <name>zvkernel::IoManager</name>
    <message>
        <source>Open</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>Models and projects</source>
        <translation>모델 및 프로젝트</translation>
    </message>
</context>
<context>
    <name>zvkernel::JobExecutor</name>
    <message>
        <source>There is not enough memory for this operation.</source>
        <translation>이 작업을 수행할 메모리가 부족합니다.</translation>
    </message>
    <message>
        <source>The operation failed.</source>
        <translation>작업에 실패했습니다.</translation>
    </message>
</context>
</TS>
