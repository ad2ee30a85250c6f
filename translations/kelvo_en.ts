<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>CFuelLogDlg</name>
    <message>
        <source>无法打开数据文件夹：%1</source>
        <translation>Cannot open the data folder: %1</translation>
    </message>
</context>
</TS>
