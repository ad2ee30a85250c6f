<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>关于Kelvo</source>
        <translation>About Kelvo</translation>
    </message>
    <message>
        <source>Kelvo %1 版</source>
        <translation>Kelvo version %1</translation>
    </message>
    <message>
        <source>加油记录与百公里油耗计算</source>
        <translation>Refuelling log and fuel consumption</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>CChartWindow</name>
    <message>
        <source>%1：%2升/百公里</source>
        <translation>%1: %2 L/100 km</translation>
    </message>
    <message>
        <source>%1：%2元/升</source>
        <translation>%1: %2 /L</translation>
    </message>
    <message>
        <source>%1年%2月：%3元</source>
        <translation>%1-%2: %3</translation>
    </message>
    <message>
        <source>日期</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>油耗图表 - Kelvo</source>
        <translation>Fuel chart - Kelvo</translation>
    </message>
    <message>
        <source>日志中还没有记录：添加记录后，这里显示油耗、油费和油价。</source>
        <translation>The log has no records yet: add some, and the consumption, the money spent and the prices show here.</translation>
    </message>
    <message>
        <source>每段油耗（两次加满之间）</source>
        <translation>Consumption of each stretch (between two full tanks)</translation>
    </message>
    <message>
        <source>升/百公里</source>
        <translation>L/100 km</translation>
    </message>
    <message>
        <source>每月油费</source>
        <translation>Money spent per month</translation>
    </message>
    <message>
        <source>月份</source>
        <translation>Month</translation>
    </message>
    <message>
        <source>元</source>
        <translation>Money</translation>
    </message>
    <message>
        <source>单价</source>
        <translation>Unit price</translation>
    </message>
    <message>
        <source>元/升</source>
        <translation>per L</translation>
    </message>
    <message>
        <source>油费</source>
        <translation>Money spent</translation>
    </message>
    <message>
        <source>折线图：每段的油耗（升/百公里），按该段开始的日期</source>
        <translation>Line chart: consumption of each stretch (L/100 km), by the date the stretch starts</translation>
    </message>
    <message>
        <source>柱状图：每个月的油费（元）</source>
        <translation>Bar chart: fuel spending per month</translation>
    </message>
    <message>
        <source>折线图：每次加油的单价（元/升），按日期</source>
        <translation>Line chart: unit price of each fill-up (per L), by date</translation>
    </message>
    <message>
        <source>折线图：每段的油耗（%1），按该段开始的日期</source>
        <translation>Line chart: consumption of each stretch (%1), by the date the stretch starts</translation>
    </message>
    <message>
        <source>柱状图：每个月的油费（%1）</source>
        <translation>Bar chart: fuel spending per month (%1)</translation>
    </message>
    <message>
        <source>折线图：每次加油的单价（%1），按日期</source>
        <translation>Line chart: unit price of each fill-up (%1), by date</translation>
    </message>
</context>
<context>
    <name>CConflictCopyDlg</name>
    <message>
        <source>冲突副本</source>
        <translation>Conflict copy</translation>
    </message>
    <message>
        <source>发现同步软件留下的冲突副本：
%1</source>
        <translation>A conflict copy left by a sync program:
%1</translation>
    </message>
    <message>
        <source>合并</source>
        <translation>Merge</translation>
    </message>
    <message>
        <source>不合并</source>
        <translation>Don&apos;t merge</translation>
    </message>
</context>
<context>
    <name>CFuelLogDlg</name>
    <message>
        <source>无法打开数据文件夹：%1</source>
        <translation>Cannot open the data folder: %1</translation>
    </message>
    <message>
        <source>CSV文件 (*.csv)</source>
        <translation>CSV files (*.csv)</translation>
    </message>
    <message>
        <source>文件%1已存在，是否覆盖？</source>
        <translation>The file %1 exists already. Replace it?</translation>
    </message>
    <message>
        <source>记录已导出到%1！</source>
        <translation>The records are exported to %1.</translation>
    </message>
    <message>
        <source>导出失败：%1，%2。</source>
        <translation>Export failed: %1, %2.</translation>
    </message>
    <message>
        <source>CSV文件 (*.csv *.txt)</source>
        <translation>CSV files (*.csv *.txt)</translation>
    </message>
    <message>
        <source>正在读取%1……</source>
        <translation>Reading %1...</translation>
    </message>
    <message>
        <source>无法导入%1：%2</source>
        <translation>Cannot import %1: %2</translation>
    </message>
    <message>
        <source>此文件夹中的记录已在另一个Kelvo窗口中打开：
%1

请使用已打开的窗口。</source>
        <translation>The log in this folder is open in another Kelvo window:
%1

Please use that window.</translation>
    </message>
    <message>
        <source>此记录文件已在另一个Kelvo窗口中打开：
%1

请使用已打开的窗口。</source>
        <translation>This log file is open in another Kelvo window:
%1

Please use that window.</translation>
    </message>
    <message>
        <source>记录文件不存在，已用一次未完成的保存留下的完整文件恢复：
%1
→ %2</source>
        <translation>The log was missing; it is restored from the complete file an unfinished save left:
%1
→ %2</translation>
    </message>
    <message>
        <source>添加(&amp;A)</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>修改(&amp;U)</source>
        <translation>&amp;Update</translation>
    </message>
    <message>
        <source>删除(&amp;D)</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>生成报告(&amp;R)</source>
        <translation>&amp;Report</translation>
    </message>
    <message>
        <source>退出(&amp;X)</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>总里程：</source>
        <translation>Distance:</translation>
    </message>
    <message>
        <source>平均里程：</source>
        <translation>Per day:</translation>
    </message>
    <message>
        <source>平均油耗：</source>
        <translation>Average:</translation>
    </message>
    <message>
        <source>总耗油量：</source>
        <translation>Fuel:</translation>
    </message>
    <message>
        <source>平均油费：</source>
        <translation>Per km:</translation>
    </message>
    <message>
        <source>总油费：</source>
        <translation>Spent:</translation>
    </message>
    <message>
        <source>天数：</source>
        <translation>Days:</translation>
    </message>
    <message>
        <source>平均油价：</source>
        <translation>Price:</translation>
    </message>
    <message>
        <source>关于Kelvo(&amp;A)...</source>
        <translation>&amp;About Kelvo...</translation>
    </message>
    <message>
        <source>油耗图表(&amp;C)...</source>
        <translation>&amp;Chart...</translation>
    </message>
    <message>
        <source>导出CSV(&amp;E)...</source>
        <translation>&amp;Export CSV...</translation>
    </message>
    <message>
        <source>导入CSV(&amp;I)...</source>
        <translation>&amp;Import CSV...</translation>
    </message>
    <message>
        <source>%1

是：再次尝试保存
否：不保存，直接退出
取消：返回窗口</source>
        <translation>%1

Yes: try to save again
No: leave without saving
Cancel: back to the window</translation>
    </message>
    <message>
        <source>不保存就退出，尚未保存的修改将会丢失。
确定不保存就退出吗？</source>
        <translation>Leaving without saving loses the changes not saved yet.
Leave without saving?</translation>
    </message>
    <message>
        <source>请先选择要修改的记录！ </source>
        <translation>Please select the record to update first.</translation>
    </message>
    <message>
        <source>请先选择要删除的记录！ </source>
        <translation>Please select the record to delete first.</translation>
    </message>
    <message>
        <source>%1

记录仍保留在窗口中，下次修改或退出时将再次尝试保存。</source>
        <translation>%1

The records stay in the window; the next change or the exit tries to save again.</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>修改</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>导入</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>合并</source>
        <translation>Merge</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>撤销%1</source>
        <translation>Undo %1</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>重做%1</source>
        <translation>Redo %1</translation>
    </message>
    <message>
        <source>它不是普通文件</source>
        <translation>it is no regular file</translation>
    </message>
    <message>
        <source>无法读取记录文件：
%1
原因：%2

本次运行不会写入该文件，所做的修改都不会保存。</source>
        <translation>Cannot read the log:
%1
Reason: %2

This run will not write that file; no change made will be saved.</translation>
    </message>
    <message>
        <source>无法保存记录文件：
%1
原因：%2</source>
        <translation>Cannot save the log:
%1
Reason: %2</translation>
    </message>
    <message>
        <source>新的记录已写入文件，但未能确认已写入磁盘，断电时可能丢失。</source>
        <translation>The new records are written, but could not be confirmed on disk: a power cut may lose them.</translation>
    </message>
    <message>
        <source>改写记录文件之前未能在备份文件夹中保存它的副本，所以记录文件没有改动。</source>
        <translation>No copy of the log could be kept in the backup folder before rewriting it, so the log is unchanged.</translation>
    </message>
    <message>
        <source>记录文件已恢复为保存之前的内容。保存之前的副本在：
%1</source>
        <translation>The log is back as it was before the save. The copy from before the save is in:
%1</translation>
    </message>
    <message>
        <source>记录文件可能已损坏。保存之前的副本在：
%1</source>
        <translation>The log may be damaged. The copy from before the save is in:
%1</translation>
    </message>
    <message>
        <source>记录文件中有 %1 行无法完整读取，这些行已原样保存到：
%2

窗口中不显示这些行（或只显示其中能读取的部分），保存时也不会写回记录文件。</source>
        <translation>%1 lines of the log cannot be read whole; they are kept as they were in:
%2

The window does not show them (or only what of them can be read), and a save does not write them back.</translation>
    </message>
    <message>
        <source>记录文件中有 %1 行无法完整读取，也无法把它们另存到别的文件：%2

保存时这些行将不会写回记录文件。</source>
        <translation>%1 lines of the log cannot be read whole, and cannot be kept in another file: %2

A save will not write them back.</translation>
    </message>
    <message>
        <source>记录文件在Kelvo之外被修改过：
%1

已将其中的改动合并到窗口中：添加了%2条记录，删除了%3条记录。</source>
        <translation>The log was changed outside Kelvo:
%1

Its changes are merged into the window: %2 records added, %3 records deleted.</translation>
    </message>
    <message>
        <source>这一步涉及的记录有些已不在日志中（已在别处被修改或删除），只撤销了其余的部分。</source>
        <translation>Some records of this step are no longer in the log (changed or deleted elsewhere); only the rest is undone.</translation>
    </message>
    <message>
        <source>这一步涉及的记录有些已不在日志中（已在别处被修改或删除），只重做了其余的部分。</source>
        <translation>Some records of this step are no longer in the log (changed or deleted elsewhere); only the rest is redone.</translation>
    </message>
    <message>
        <source>要修改的记录已在记录文件的另一个副本中被修改或删除，修改后的记录已作为新记录添加。</source>
        <translation>The record to update was changed or deleted in another copy of the log; the updated record is added as a new one.</translation>
    </message>
    <message>
        <source>要删除的记录已在记录文件的另一个副本中被修改或删除，没有删除任何记录。</source>
        <translation>The record to delete was changed or deleted in another copy of the log; no record is deleted.</translation>
    </message>
    <message>
        <source>冲突副本已合并，并已移到备份文件夹：
%1</source>
        <translation>The conflict copy is merged and moved to the backup folder:
%1</translation>
    </message>
    <message>
        <source>冲突副本已合并，但无法移到备份文件夹：
%1
原因：%2</source>
        <translation>The conflict copy is merged but cannot be moved to the backup folder:
%1
Reason: %2</translation>
    </message>
    <message>
        <source>%Y年%m月%d日</source>
        <translation>%Y-%m-%d</translation>
    </message>
    <message>
        <source>%d公里</source>
        <translation>%d km</translation>
    </message>
    <message>
        <source>%d天</source>
        <translation>%d days</translation>
    </message>
    <message>
        <source>%.2f公里/天</source>
        <translation>%.2f km/day</translation>
    </message>
    <message>
        <source>%.2f升</source>
        <translation>%.2f L</translation>
    </message>
    <message>
        <source>%.2f升/百公里</source>
        <translation>%.2f L/100 km</translation>
    </message>
    <message>
        <source>%.2f元</source>
        <translation>%.2f</translation>
    </message>
    <message>
        <source>%.2f元/升</source>
        <translation>%.2f /L</translation>
    </message>
    <message>
        <source>%.2f元/公里</source>
        <translation>%.2f /km</translation>
    </message>
    <message>
        <source>未知</source>
        <translation>unknown</translation>
    </message>
    <message>
        <source>不可计算</source>
        <translation>n/a</translation>
    </message>
    <message>
        <source>是</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>否</source>
        <translation>no</translation>
    </message>
    <message>
        <source>90#无铅汽油</source>
        <translation>90 unleaded</translation>
    </message>
    <message>
        <source>93#无铅汽油</source>
        <translation>93 unleaded</translation>
    </message>
    <message>
        <source>97#无铅汽油</source>
        <translation>97 unleaded</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>日期</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>里程表读数</source>
        <translation>Odometer</translation>
    </message>
    <message>
        <source>行驶里程</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>加油量</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>燃油类型</source>
        <translation>Fuel grade</translation>
    </message>
    <message>
        <source>金额</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>加满</source>
        <translation>Full</translation>
    </message>
    <message>
        <source>油耗估算</source>
        <translation>L/100 km</translation>
    </message>
    <message>
        <source>加油站</source>
        <translation>Station</translation>
    </message>
    <message>
        <source>是(&amp;Y)</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>否(&amp;N)</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>文件或文件夹不存在</source>
        <translation>no such file or folder</translation>
    </message>
    <message>
        <source>没有权限</source>
        <translation>permission denied</translation>
    </message>
    <message>
        <source>磁盘空间不足</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <source>文件太大</source>
        <translation>the file is too large</translation>
    </message>
    <message>
        <source>这是一个文件夹</source>
        <translation>it is a folder</translation>
    </message>
    <message>
        <source>文件系统只读</source>
        <translation>the file system is read-only</translation>
    </message>
    <message>
        <source>不是普通文件</source>
        <translation>not a regular file</translation>
    </message>
    <message>
        <source>（文件已写入，但断电时可能丢失）</source>
        <translation> (the file is written, but a power cut may lose it)</translation>
    </message>
    <message>
        <source>加油记录</source>
        <translation>Fill-ups</translation>
    </message>
    <message>
        <source>每次加油一行，按日期排列</source>
        <translation>One row per fill-up, in date order</translation>
    </message>
    <message>
        <source>未能保存今天的记录文件副本（无法创建备份文件夹）
原因：%2

记录文件本身照常保存；下次保存时将再次尝试制作副本。</source>
        <translation>Today&apos;s copy of the log could not be saved (the backup folder cannot be made)
Reason: %2

The log itself is saved as usual; the copy is tried again at the next save.</translation>
    </message>
    <message>
        <source>未能保存今天的记录文件副本：
%1
原因：%2

记录文件本身照常保存；下次保存时将再次尝试制作副本。</source>
        <translation>Today&apos;s copy of the log could not be saved:
%1
Reason: %2

The log itself is saved as usual; the copy is tried again at the next save.</translation>
    </message>
    <message>
        <source>其中有%1条记录，本日志缺少其中的%2条（列在下面）。
合并会把这些记录添加到日志中，不会删除任何记录，合并后副本将移到备份文件夹；不合并则副本留在原处，在它改变之前不再提示。</source>
        <translation>It holds %1 records, %2 of which this log lacks (listed below).
Merge adds these records to the log and deletes none; the copy then moves to the backup folder. Don&apos;t merge leaves the copy where it is, and it is not offered again until it changes.</translation>
    </message>
    <message>
        <source>无法记下未合并的冲突副本，下次启动时将再次提示：
%1
原因：%2</source>
        <translation>Could not note the conflict copy that was not merged; it will be offered again at the next start:
%1
Reason: %2</translation>
    </message>
    <message>
        <source>%1%2</source>
        <comment>a summary value read after its caption</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>保存时它一再被其他程序替换</source>
        <translation>another program kept replacing it while it was saved</translation>
    </message>
    <message>
        <source>添加文件夹为车辆</source>
        <translation>Add a Folder as a Vehicle</translation>
    </message>
    <message>
        <source>新建车辆(&amp;N)...</source>
        <translation>&amp;New Vehicle...</translation>
    </message>
    <message>
        <source>添加文件夹为车辆...</source>
        <translation>Add a Folder as a Vehicle...</translation>
    </message>
    <message>
        <source>管理车辆...</source>
        <translation>Manage Vehicles...</translation>
    </message>
    <message>
        <source>车辆(&amp;V)</source>
        <translation>&amp;Vehicles</translation>
    </message>
    <message>
        <source>车辆“%1”的文件夹无法打开（%2）：
%3

它仍在车辆列表中，可在“管理车辆”中移除。</source>
        <translation>The folder of the vehicle “%1” cannot be opened (%2):
%3

The vehicle stays in the list; Manage Vehicles can remove it.</translation>
    </message>
    <message>
        <source>无法为车辆“%1”启动Kelvo：
%2</source>
        <translation>Kelvo could not be started for the vehicle “%1”:
%2</translation>
    </message>
    <message>
        <source>未注明车辆</source>
        <translation>Unnamed vehicle</translation>
    </message>
    <message>
        <source>“%1”没有可导入的记录，没有新建车辆。</source>
        <translation>&quot;%1&quot; has no records that can be imported; no new vehicle was made.</translation>
    </message>
    <message>
        <source>“%1”未能导入为新车辆：
%2</source>
        <translation>&quot;%1&quot; could not be imported as a new vehicle:
%2</translation>
    </message>
    <message>
        <source>“%1”：%2条记录，文件夹：%3</source>
        <translation>&quot;%1&quot;: %2 records, folder: %3</translation>
    </message>
    <message>
        <source>已导入为新车辆：</source>
        <translation>Imported as new vehicles:</translation>
    </message>
    <message>
        <source>无法读取记录文件：
%1
原因：%2

该文件没有改动。</source>
        <translation>Cannot read the log file:
%1
Reason: %2

The file was not changed.</translation>
    </message>
    <message>
        <source>已有名为“%1”的车辆。要把记录导入该车辆，请在它的窗口中导入此文件。</source>
        <translation>A vehicle named “%1” exists already. To import the records into that vehicle, import this file in its window.</translation>
    </message>
    <message>
        <source>无法创建车辆：%1</source>
        <translation>Cannot create the vehicle: %1</translation>
    </message>
    <message>
        <source>无法读取车辆列表：
%1
原因：%2</source>
        <translation>Cannot read the list of vehicles:
%1
Reason: %2</translation>
    </message>
    <message>
        <source>车辆对比(&amp;M)...</source>
        <translation>Co&amp;mpare vehicles...</translation>
    </message>
    <message>
        <source>无法新建车辆“%1”：%2
%3</source>
        <translation>The vehicle “%1” cannot be made: %2
%3</translation>
    </message>
    <message>
        <source>导入的文件以%1和%2记录。是否将本车辆的单位也设为%1和%2？</source>
        <translation>The imported file is in %1 and %2. Set this vehicle's units to %1 and %2 as well?</translation>
    </message>
    <message>
        <source>车辆设置(&amp;U)...</source>
        <translation>Vehicle &amp;Units...</translation>
    </message>
    <message>
        <source>无法读取车辆设置文件 %1：%2。
本车辆暂按公里、升和元显示；在“车辆设置”中保存设置会重写该文件。</source>
        <translation>The vehicle settings file %1 cannot be read: %2.
This vehicle is shown in km, litres and 元 for now; saving the settings in Vehicle Units rewrites the file.</translation>
    </message>
    <message>
        <source>无法保存车辆设置：%1</source>
        <translation>Cannot save the vehicle settings: %1</translation>
    </message>
</context>
<context>
    <name>CImportPreviewDlg</name>
    <message>
        <source>文件大于64 MiB，超过了导入的上限。请把它分成几个较小的文件再导入。</source>
        <translation>The file is larger than 64 MiB, the most an import reads. Please split it into smaller files and import those.</translation>
    </message>
    <message>
        <source>（不使用）</source>
        <translation>(not used)</translation>
    </message>
    <message>
        <source>日期</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>日期和时间</source>
        <translation>Date and time</translation>
    </message>
    <message>
        <source>里程表读数</source>
        <translation>Odometer</translation>
    </message>
    <message>
        <source>行驶里程</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>加油量</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>金额</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>单价</source>
        <translation>Unit price</translation>
    </message>
    <message>
        <source>加满</source>
        <translation>Full</translation>
    </message>
    <message>
        <source>未加满</source>
        <translation>Partial</translation>
    </message>
    <message>
        <source>此前漏记</source>
        <translation>Missed before</translation>
    </message>
    <message>
        <source>油箱</source>
        <translation>Tank</translation>
    </message>
    <message>
        <source>加油站</source>
        <translation>Station</translation>
    </message>
    <message>
        <source>备注</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>燃油类型</source>
        <translation>Fuel grade</translation>
    </message>
    <message>
        <source>找不到日期（date）一栏。</source>
        <translation>No date column found.</translation>
    </message>
    <message>
        <source>找不到里程表读数（odometer）一栏。</source>
        <translation>No odometer column found.</translation>
    </message>
    <message>
        <source>找不到加油量（volume），或金额（amount）与单价（price）一栏。</source>
        <translation>No volume column found, nor an amount and a unit price column.</translation>
    </message>
    <message>
        <source>第%1行的表头中%2</source>
        <translation>In the header on line %1: %2</translation>
    </message>
    <message>
        <source>文件中没有任何内容。</source>
        <translation>The file is empty.</translation>
    </message>
    <message>
        <source>电子表格</source>
        <translation>Spreadsheet</translation>
    </message>
    <message>
        <source>（由文件决定）</source>
        <translation>(from the file)</translation>
    </message>
    <message>
        <source>（由格式决定）</source>
        <translation>(from the layout)</translation>
    </message>
    <message>
        <source>（文件未表明，按系统区域设置）</source>
        <translation>(not in the file: the system&apos;s locale)</translation>
    </message>
    <message>
        <source>（文件未表明，按默认）</source>
        <translation>(not in the file: the default)</translation>
    </message>
    <message>
        <source>（已手动选择）</source>
        <translation>(chosen by you)</translation>
    </message>
    <message>
        <source>导入CSV</source>
        <translation>Import CSV</translation>
    </message>
    <message>
        <source>文件：%1</source>
        <translation>File: %1</translation>
    </message>
    <message>
        <source>识别的格式：%1，表头在第%2行</source>
        <translation>Layout recognised: %1, header on line %2</translation>
    </message>
    <message>
        <source>识别的格式：%1，读取“%2”部分，表头在第%3行</source>
        <translation>Layout recognised: %1, reading the &quot;%2&quot; section, header on line %3</translation>
    </message>
    <message>
        <source>文件中的各栏（可更改每栏的含义）：</source>
        <translation>The file&apos;s columns (you may change what each one means):</translation>
    </message>
    <message>
        <source>日期顺序：</source>
        <translation>Date order:</translation>
    </message>
    <message>
        <source>日在前（日/月/年）</source>
        <translation>Day first (d/m/y)</translation>
    </message>
    <message>
        <source>月在前（月/日/年）</source>
        <translation>Month first (m/d/y)</translation>
    </message>
    <message>
        <source>小数点：</source>
        <translation>Decimal mark:</translation>
    </message>
    <message>
        <source>句点（12.5）</source>
        <translation>Point (12.5)</translation>
    </message>
    <message>
        <source>逗号（12,5）</source>
        <translation>Comma (12,5)</translation>
    </message>
    <message>
        <source>里程单位：</source>
        <translation>Distance unit:</translation>
    </message>
    <message>
        <source>公里</source>
        <translation>km</translation>
    </message>
    <message>
        <source>英里</source>
        <translation>miles</translation>
    </message>
    <message>
        <source>油量单位：</source>
        <translation>Volume unit:</translation>
    </message>
    <message>
        <source>升</source>
        <translation>L</translation>
    </message>
    <message>
        <source>美制加仑</source>
        <translation>US gallons</translation>
    </message>
    <message>
        <source>英制加仑</source>
        <translation>imperial gallons</translation>
    </message>
    <message>
        <source>千克</source>
        <translation>kg</translation>
    </message>
    <message>
        <source>立方米</source>
        <translation>cubic metres</translation>
    </message>
    <message>
        <source>“价格”一栏是：</source>
        <translation>The &quot;price&quot; column is:</translation>
    </message>
    <message>
        <source>总价</source>
        <translation>the total</translation>
    </message>
    <message>
        <source>导入</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>表头</source>
        <translation>Header</translation>
    </message>
    <message>
        <source>示例</source>
        <translation>Sample</translation>
    </message>
    <message>
        <source>含义</source>
        <translation>Meaning</translation>
    </message>
    <message>
        <source>正在按新的设置重新读取……</source>
        <translation>Reading again with the new choices...</translation>
    </message>
    <message>
        <source>行</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>加油量（升）</source>
        <translation>Volume (L)</translation>
    </message>
    <message>
        <source>金额（元）</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>单价（元/升）</source>
        <translation>Unit price (/L)</translation>
    </message>
    <message>
        <source>无法使用的原因</source>
        <translation>Why it cannot be used</translation>
    </message>
    <message>
        <source>%1超出范围（%2至%3）</source>
        <translation>%1 out of range (%2 to %3)</translation>
    </message>
    <message>
        <source>日期超出日志能保存的范围：%1</source>
        <translation>a date the log cannot hold: %1</translation>
    </message>
    <message>
        <source>缺少日期</source>
        <translation>no date</translation>
    </message>
    <message>
        <source>日期无法识别：%1</source>
        <translation>the date cannot be read: %1</translation>
    </message>
    <message>
        <source>缺少%1</source>
        <translation>no %1</translation>
    </message>
    <message>
        <source>%1不是数字：%2</source>
        <translation>%1 is no number: %2</translation>
    </message>
    <message>
        <source>缺少加油量（或金额与单价）</source>
        <translation>no volume (nor amount and unit price)</translation>
    </message>
    <message>
        <source>文字中含有空字符</source>
        <translation>the text holds a NUL character</translation>
    </message>
    <message>
        <source>加油站名称超过255字节</source>
        <translation>the station name is over 255 bytes</translation>
    </message>
    <message>
        <source>%1一栏无法识别：%2</source>
        <translation>the %1 column cannot be read: %2</translation>
    </message>
    <message>
        <source>时间无法识别：%1</source>
        <translation>the time cannot be read: %1</translation>
    </message>
    <message>
        <source>引号没有结束</source>
        <translation>a quote is not closed</translation>
    </message>
    <message>
        <source>含有不是UTF-8文字的字节</source>
        <translation>holds bytes that are no UTF-8 text</translation>
    </message>
    <message>
        <source>含有不是GB18030文字的字节</source>
        <translation>holds bytes that are no GB18030 text</translation>
    </message>
    <message>
        <source>油箱%1的油量单位未知，无法换算为升</source>
        <translation>the unit of tank %1 is not known, so no litres</translation>
    </message>
    <message>
        <source>油量单位为千克（kg），无法换算为升</source>
        <translation>the volume is in kilograms (kg), which make no litres</translation>
    </message>
    <message>
        <source>油量单位为立方米（m³），无法换算为升</source>
        <translation>the volume is in cubic metres (m³), which make no litres</translation>
    </message>
    <message>
        <source>不是有效的加油记录（类型%1）</source>
        <translation>no valid fill-up (type %1)</translation>
    </message>
    <message>
        <source>漏记</source>
        <translation>Missed</translation>
    </message>
    <message>
        <source>%1
请在上面为所缺的一栏选择含义。</source>
        <translation>%1
Please choose above what the missing column is.</translation>
    </message>
    <message>
        <source>将添加%1条记录。</source>
        <translation>%1 records will be added.</translation>
    </message>
    <message>
        <source>%1条记录已在日志中（日期、里程表读数和加油量相同），将跳过。</source>
        <translation>%1 records are in the log already (same date, odometer reading and volume) and will be skipped.</translation>
    </message>
    <message>
        <source>%1行无法使用：</source>
        <translation>%1 lines cannot be used:</translation>
    </message>
    <message>
        <source>%1条记录之前漏记了一次加油（备注中注明）：跨越漏记的那一段，列表、报表和图表中的油耗估算会偏低。</source>
        <translation>%1 records come after a missed fill-up (said in their notes): across it the list, the reports and the chart show too low a consumption.</translation>
    </message>
    <message>
        <source>将添加的记录</source>
        <translation>Records to add</translation>
    </message>
    <message>
        <source>无法使用的行</source>
        <translation>Lines that cannot be used</translation>
    </message>
    <message>
        <source>“%1”栏的含义</source>
        <translation>Meaning of column “%1”</translation>
    </message>
    <message>
        <source>其中%1条按加满保存，%2条按未加满保存。</source>
        <translation>Of these, %1 will be stored as full and %2 as not full.</translation>
    </message>
    <message>
        <source>%1条记录的加满一栏不是“是”或“否”（%2），按未加满保存。</source>
        <translation>%1 records have a full column that is neither yes nor no (%2): stored as not full.</translation>
    </message>
    <message>
        <source>文字编码：</source>
        <translation>Encoding:</translation>
    </message>
    <message>
        <source>这一栏的值是日期和时间</source>
        <translation>Its values are dates with times of day</translation>
    </message>
    <message>
        <source>这一栏的值是日期</source>
        <translation>Its values are dates</translation>
    </message>
    <message>
        <source>相邻几栏的值是日、月、年（和时、分），合成一个日期</source>
        <translation>Columns side by side hold the day, month and year (and hour and minute): joined into one date</translation>
    </message>
    <message>
        <source>这一栏只有两个值：%1和%2</source>
        <translation>It holds two values only: %1 and %2</translation>
    </message>
    <message>
        <source>数值不随日期增加：是每次的行驶里程，不是里程表读数</source>
        <translation>Its values do not rise with the dates: distances per fill-up, not odometer readings</translation>
    </message>
    <message>
        <source>数值随日期增加，且至少是每次增量的20倍：是里程表读数</source>
        <translation>Its values rise with the dates and are at least twenty times each step: odometer readings</translation>
    </message>
    <message>
        <source>数值等于相邻两次里程表读数之差：是行驶里程</source>
        <translation>Its values are the differences between consecutive odometer readings: trip distances</translation>
    </message>
    <message>
        <source>在大多数行中，金额 = 单价 × 加油量</source>
        <translation>On most rows, amount = unit price × volume</translation>
    </message>
    <message>
        <source>与另一栏之比几乎不变，像单价一样</source>
        <translation>Its ratio to another column hardly changes, as a unit price would</translation>
    </message>
    <message>
        <source>文件只有每次的行驶里程，没有里程表读数</source>
        <translation>The file has distances per fill-up only, no odometer readings</translation>
    </message>
    <message>
        <source>日期中的日</source>
        <translation>Day of the date</translation>
    </message>
    <message>
        <source>日期中的月</source>
        <translation>Month of the date</translation>
    </message>
    <message>
        <source>日期中的年</source>
        <translation>Year of the date</translation>
    </message>
    <message>
        <source>时间中的时</source>
        <translation>Hour of the time</translation>
    </message>
    <message>
        <source>时间中的分</source>
        <translation>Minute of the time</translation>
    </message>
    <message>
        <source>文件没有表头：各栏的含义都是按内容推测的，请检查。</source>
        <translation>The file has no header row: every column&apos;s meaning was guessed from its values; please check them.</translation>
    </message>
    <message>
        <source>依据</source>
        <translation>Found by</translation>
    </message>
    <message>
        <source>按内容推测</source>
        <translation>Guessed from values</translation>
    </message>
    <message>
        <source>车辆</source>
        <translation>Vehicle</translation>
    </message>
    <message>
        <source>文件中有多辆车的记录。一个日志只记一辆车：请选择导入此日志的车辆，其余的车辆可以导入为新车辆，或者不导入。</source>
        <translation>The file holds the records of several vehicles. A log keeps one vehicle: choose the vehicle to import into this log; the others can be imported as new vehicles, or left out.</translation>
    </message>
    <message>
        <source>文件中的车辆</source>
        <translation>Vehicles in the file</translation>
    </message>
    <message>
        <source>记录数</source>
        <translation>Records</translation>
    </message>
    <message>
        <source>导入到</source>
        <translation>Import into</translation>
    </message>
    <message>
        <source>导入为新车辆：为它新建文件夹和记录文件，并加入车辆列表。在此窗口中撤销导入不会删除新车辆及其记录。</source>
        <translation>Importing as a new vehicle makes a folder and a log for it and adds it to the vehicle list. Undoing the import in this window does not remove new vehicles or their records.</translation>
    </message>
    <message>
        <source>此日志</source>
        <translation>This log</translation>
    </message>
    <message>
        <source>新车辆</source>
        <translation>New vehicle</translation>
    </message>
    <message>
        <source>不导入</source>
        <translation>Leave out</translation>
    </message>
    <message>
        <source>（未注明车辆）</source>
        <translation>(no vehicle named)</translation>
    </message>
    <message>
        <source>“%1”的记录导入到</source>
        <translation>Import the records of &quot;%1&quot; into</translation>
    </message>
    <message>
        <source>正在读取新车辆的记录……</source>
        <translation>Reading the new vehicles&apos; records…</translation>
    </message>
</context>
<context>
    <name>CRefuelDlg</name>
    <message>
        <source>加油记录</source>
        <translation>Fill-up</translation>
    </message>
    <message>
        <source>yyyy年M月d日</source>
        <translation>yyyy-MM-dd</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>日期：</source>
        <translation>Date:</translation>
    </message>
    <message>
        <source>里程表读数：</source>
        <translation>Odometer:</translation>
    </message>
    <message>
        <source>燃油类型：</source>
        <translation>Fuel grade:</translation>
    </message>
    <message>
        <source>单价：</source>
        <translation>Unit price:</translation>
    </message>
    <message>
        <source>加油量：</source>
        <translation>Volume:</translation>
    </message>
    <message>
        <source>金额：</source>
        <translation>Amount:</translation>
    </message>
    <message>
        <source>是否加满：</source>
        <translation>Full tank:</translation>
    </message>
    <message>
        <source>加油站：</source>
        <translation>Station:</translation>
    </message>
    <message>
        <source>公里</source>
        <translation>km</translation>
    </message>
    <message>
        <source>升</source>
        <translation>L</translation>
    </message>
    <message>
        <source>备注：</source>
        <translation>Notes:</translation>
    </message>
    <message>
        <source>“请填入一个正整数。”</source>
        <translation>Please enter a positive integer.</translation>
    </message>
    <message>
        <source>请键入一个数。</source>
        <translation>Please enter a number.</translation>
    </message>
    <message>
        <source>“请填入一个在%1和%2之间的整数。”</source>
        <translation>Please enter an integer between %1 and %2.</translation>
    </message>
    <message>
        <source>“请填入一个在%1和%2之间的数字。”</source>
        <translation>Please enter a number between %1 and %2.</translation>
    </message>
    <message>
        <source>“请填入不多于%1个的字符。”</source>
        <translation>Please enter no more than %1 characters.</translation>
    </message>
    <message>
        <source>元</source>
        <comment>unit price</comment>
        <translation>/L</translation>
    </message>
    <message>
        <source>元</source>
        <comment>amount</comment>
        <translation> </translation>
    </message>
    <message>
        <source>加油量（%1）：</source>
        <translation>Volume (%1):</translation>
    </message>
</context>
<context>
    <name>CReportDlg</name>
    <message>
        <source>文件%1已存在，是否覆盖？</source>
        <translation>The file %1 exists already. Replace it?</translation>
    </message>
    <message>
        <source>报告文件已成功保存到%1！</source>
        <translation>The report is saved to %1.</translation>
    </message>
    <message>
        <source>报告文件保存失败！</source>
        <translation>The report could not be saved.</translation>
    </message>
    <message>
        <source>创建文件失败！请检查是否有创建临时文件的权限！</source>
        <translation>Cannot create the file. Please check that temporary files may be created.</translation>
    </message>
    <message>
        <source>找不到浏览器！</source>
        <translation>No web browser found.</translation>
    </message>
    <message>
        <source>启动浏览器失败！</source>
        <translation>The web browser could not be started.</translation>
    </message>
    <message>
        <source>生成报告</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>报告类型：</source>
        <translation>Report:</translation>
    </message>
    <message>
        <source>动作：</source>
        <translation>Do:</translation>
    </message>
    <message>
        <source>报告文件：</source>
        <translation>File name:</translation>
    </message>
    <message>
        <source>浏览...</source>
        <translation>Browse...</translation>
    </message>
    <message>
        <source>加油记录报告</source>
        <translation>Fill-up report</translation>
    </message>
    <message>
        <source>分段油耗报告</source>
        <translation>Stretch consumption report</translation>
    </message>
    <message>
        <source>直接用浏览器打开</source>
        <translation>Open in the browser</translation>
    </message>
    <message>
        <source>保存为文件</source>
        <translation>Save as a file</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>HTML文件 (*.html;*.htm)</source>
        <translation>HTML files (*.html;*.htm)</translation>
    </message>
    <message>
        <source>请输入报告文件名！</source>
        <translation>Please enter the report&apos;s file name.</translation>
    </message>
    <message>
        <source>读模板文件失败！</source>
        <translation>Cannot read the template.</translation>
    </message>
    <message>
        <source>模板文件内容错误！</source>
        <translation>The template is not valid.</translation>
    </message>
    <message>
        <source>创建报告文件失败！请检查文件权限。</source>
        <translation>Cannot create the report file. Please check the permissions.</translation>
    </message>
</context>
<context>
    <name>CVehicleComparisonWindow</name>
    <message>
        <source>车辆</source>
        <translation>Vehicle</translation>
    </message>
    <message>
        <source>记录数</source>
        <translation>Records</translation>
    </message>
    <message>
        <source>第一次加油</source>
        <translation>First fill-up</translation>
    </message>
    <message>
        <source>最近一次加油</source>
        <translation>Last fill-up</translation>
    </message>
    <message>
        <source>总里程</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>总油量</source>
        <translation>Fuel</translation>
    </message>
    <message>
        <source>总油费</source>
        <translation>Money</translation>
    </message>
    <message>
        <source>平均油耗</source>
        <translation>Average consumption</translation>
    </message>
    <message>
        <source>每公里油费</source>
        <translation>Cost per km</translation>
    </message>
    <message>
        <source>近12个月月均油费</source>
        <translation>Money per month, last 12 months</translation>
    </message>
    <message>
        <source>说明</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>找不到文件夹：%1</source>
        <translation>Folder not found: %1</translation>
    </message>
    <message>
        <source>无法读取记录文件：%1</source>
        <translation>Cannot read the log: %1</translation>
    </message>
    <message>
        <source>记录文件中有%1行无法读取，未计入</source>
        <translation>%1 lines of the log cannot be read and are left out</translation>
    </message>
    <message>
        <source>读取时记录文件正在被改写，数字可能不完整</source>
        <translation>The log was being written while it was read; the figures may be incomplete</translation>
    </message>
    <message>
        <source>车辆对比 - Kelvo</source>
        <translation>Vehicles compared - Kelvo</translation>
    </message>
    <message>
        <source>还没有车辆：在“车辆”菜单中新建或添加车辆后，这里逐一对比它们。</source>
        <translation>No vehicles yet: once you make or add vehicles in the Vehicles menu, they are compared here.</translation>
    </message>
    <message>
        <source>各车辆的数字</source>
        <translation>Each vehicle&apos;s figures</translation>
    </message>
    <message>
        <source>各车辆每段油耗（两次加满之间）</source>
        <translation>Consumption per stretch of each vehicle (between brim-full fill-ups)</translation>
    </message>
    <message>
        <source>日期</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>升/百公里</source>
        <translation>L/100 km</translation>
    </message>
    <message>
        <source>折线图：每辆车每段的油耗（升/百公里），按该段开始的日期，一辆车一条线</source>
        <translation>Line chart: consumption of each stretch (L/100 km) by the date the stretch starts, one line per vehicle</translation>
    </message>
    <message>
        <source>%1 %2：%3</source>
        <translation>%1 %2: %3</translation>
    </message>
    <message>
        <source>折线图：每辆车每段的油耗（%1），按该段开始的日期，一辆车一条线</source>
        <translation>Line chart: consumption of each stretch (%1) by the date the stretch starts, one line per vehicle</translation>
    </message>
    <message>
        <source>每英里油费</source>
        <translation>Cost per mile</translation>
    </message>
</context>
<context>
    <name>CVehicleDlg</name>
    <message>
        <source>已有名为“%1”的车辆，请换一个名称。</source>
        <translation>There is already a vehicle named “%1”. Please choose another name.</translation>
    </message>
    <message>
        <source>车辆名称不能为空，也不能含有“/”、制表符或换行。</source>
        <translation>A vehicle&apos;s name must not be empty and must not hold “/”, a tab or a line break.</translation>
    </message>
    <message>
        <source>此文件夹已是另一辆车的文件夹。</source>
        <translation>This folder is already another vehicle&apos;s folder.</translation>
    </message>
    <message>
        <source>车辆“%1”已不在车辆列表中（可能已在另一个窗口中更改）。</source>
        <translation>The vehicle “%1” is no longer in the list of vehicles (another window may have changed it).</translation>
    </message>
    <message>
        <source>无法更改车辆列表：%1
%2</source>
        <translation>The list of vehicles cannot be changed: %1
%2</translation>
    </message>
    <message>
        <source>新建车辆</source>
        <translation>New Vehicle</translation>
    </message>
    <message>
        <source>添加文件夹为车辆</source>
        <translation>Add a Folder as a Vehicle</translation>
    </message>
    <message>
        <source>重命名车辆</source>
        <translation>Rename Vehicle</translation>
    </message>
    <message>
        <source>车辆名称(&amp;M)：</source>
        <translation>Vehicle na&amp;me:</translation>
    </message>
    <message>
        <source>车辆名称</source>
        <translation>Vehicle name</translation>
    </message>
    <message>
        <source>选择位置(&amp;F)...</source>
        <translation>Choose &amp;Folder...</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>文件夹：%1</source>
        <translation>Folder: %1</translation>
    </message>
    <message>
        <source>（车辆名称）</source>
        <translation>(vehicle name)</translation>
    </message>
    <message>
        <source>将新建文件夹：%1</source>
        <translation>New folder: %1</translation>
    </message>
    <message>
        <source>新车辆的文件夹建在哪里</source>
        <translation>Where the new vehicle&apos;s folder is made</translation>
    </message>
    <message>
        <source>管理车辆</source>
        <translation>Manage Vehicles</translation>
    </message>
    <message>
        <source>车辆(&amp;V)：</source>
        <translation>&amp;Vehicles:</translation>
    </message>
    <message>
        <source>车辆</source>
        <translation>Vehicles</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>文件夹</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>移除车辆只是把它从列表中去掉，它的文件夹和记录都保留。</source>
        <translation>Removing a vehicle only takes it off the list: its folder and its records stay.</translation>
    </message>
    <message>
        <source>重命名(&amp;R)...</source>
        <translation>&amp;Rename...</translation>
    </message>
    <message>
        <source>移除(&amp;D)</source>
        <translation>Remove from &amp;List</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>从车辆列表中移除“%1”？

它的文件夹和其中的记录都不会被删除：
%2</source>
        <translation>Remove “%1” from the list of vehicles?

Its folder and the records in it are not deleted:
%2</translation>
    </message>
</context>
<context>
    <name>CVehicleSettingsDlg</name>
    <message>
        <source>车辆设置</source>
        <translation>Vehicle Units</translation>
    </message>
    <message>
        <source>公里</source>
        <translation>kilometres</translation>
    </message>
    <message>
        <source>英里</source>
        <translation>miles</translation>
    </message>
    <message>
        <source>升</source>
        <translation>litres</translation>
    </message>
    <message>
        <source>美制加仑</source>
        <translation>US gallons</translation>
    </message>
    <message>
        <source>英制加仑</source>
        <translation>imperial gallons</translation>
    </message>
    <message>
        <source>升/百公里</source>
        <translation>L/100 km</translation>
    </message>
    <message>
        <source>公里/升</source>
        <translation>km/L</translation>
    </message>
    <message>
        <source>英里/美制加仑</source>
        <translation>mpg (US)</translation>
    </message>
    <message>
        <source>英里/英制加仑</source>
        <translation>mpg (imperial)</translation>
    </message>
    <message>
        <source>里程单位(&amp;D)：</source>
        <translation>&amp;Distance:</translation>
    </message>
    <message>
        <source>油量单位(&amp;V)：</source>
        <translation>&amp;Volume:</translation>
    </message>
    <message>
        <source>油耗单位(&amp;C)：</source>
        <translation>&amp;Consumption:</translation>
    </message>
    <message>
        <source>货币符号(&amp;M)：</source>
        <translation>Currency sy&amp;mbol:</translation>
    </message>
    <message>
        <source>最大金额(&amp;A)：</source>
        <translation>Largest &amp;amount:</translation>
    </message>
    <message>
        <source>最大单价(&amp;P)：</source>
        <translation>Largest unit &amp;price:</translation>
    </message>
    <message>
        <source>日志、报表和导出的CSV文件始终以公里、升和元记录。</source>
        <translation>The log, the reports and the exported CSV files always keep kilometres, litres and 元.</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>最大单价（每%1）(&amp;P)：</source>
        <translation>Largest unit &amp;price (per %1):</translation>
    </message>
    <message>
        <source>请填入货币的符号或代码（1到%1个字符，不含%）。</source>
        <translation>Please enter the currency's symbol or code (1 to %1 characters, no %).</translation>
    </message>
    <message>
        <source>请填入一个大于0且不超过%1的金额。</source>
        <translation>Please enter an amount above 0 and at most %1.</translation>
    </message>
    <message>
        <source>请填入一个大于0且不超过%1的单价。</source>
        <translation>Please enter a unit price above 0 and at most %1.</translation>
    </message>
</context>
<context>
    <name>Units</name>
    <message>
        <source>%1：%2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1年%2月：%3</source>
        <translation>%1-%2: %3</translation>
    </message>
    <message>
        <source>%1（越高越好）</source>
        <translation>%1 (higher is better)</translation>
    </message>
    <message>
        <source>%1（%2）</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%.2f元/%1</source>
        <translation>%.2f /%1</translation>
    </message>
    <message>
        <source>英里</source>
        <translation>mi</translation>
    </message>
    <message>
        <source>公里</source>
        <translation>km</translation>
    </message>
    <message>
        <source>升</source>
        <translation>L</translation>
    </message>
    <message>
        <source>加仑</source>
        <translation>gal</translation>
    </message>
    <message>
        <source>公里/升</source>
        <translation>km/L</translation>
    </message>
    <message>
        <source>英里/加仑</source>
        <translation>mpg</translation>
    </message>
    <message>
        <source>升/百公里</source>
        <translation>L/100 km</translation>
    </message>
    <message>
        <source>元/%1</source>
        <translation>/%1</translation>
    </message>
    <message>
        <source>%d英里</source>
        <translation>%d mi</translation>
    </message>
    <message>
        <source>%.2f英里/天</source>
        <translation>%.2f mi/day</translation>
    </message>
    <message>
        <source>%.2f加仑</source>
        <translation>%.2f gal</translation>
    </message>
    <message>
        <source>%.2f公里/升</source>
        <translation>%.2f km/L</translation>
    </message>
    <message>
        <source>%.2f英里/加仑</source>
        <translation>%.2f mpg</translation>
    </message>
</context>
<context>
    <name>VehicleSettings</name>
    <message>
        <source>内容无法识别</source>
        <translation>its contents are not understood</translation>
    </message>
</context>
</TS>
