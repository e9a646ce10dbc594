<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>AutoUpdateDownloadDlg</name>
    <message>
        <source>共</source>
        <translation>of </translation>
    </message>
</context>
<context>
    <name>CAboutUsDlg</name>
    <message>
        <source>aboutusdialog_webside</source>
        <translation>Website</translation>
    </message>
    <message>
        <source>aboutusdialog_email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>aboutusdialog_telephone</source>
        <translation>Telephone</translation>
    </message>
</context>
<context>
    <name>TopToolBar</name>
    <message>
        <source> (Ctrl+Z))</source>
        <translation> (Ctrl+Z)</translation>
    </message>
</context>
<context>
    <name>VestaBox</name>
    <message>
        <source>offical_introduction</source>
        <translation>A slicer for resin 3D printers: place, hollow and support your models, slice them, and send them to the printer.</translation>
    </message>
    <message>
        <source>offical_legal_notice</source>
        <translation>Built with Qt, which is used under the GNU Lesser General Public License, version 3.</translation>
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
        <translation>Lines</translation>
    </message>
    <message>
        <source>ShowModelFaceLine</source>
        <translation>Faces and Lines</translation>
    </message>
</context>
</TS>
