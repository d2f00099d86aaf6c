<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>MainWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>T:&amp;File</translation>
    </message>
    <message>
        <source>Open &amp;Recent File</source>
        <translation>T:Open &amp;Recent File</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>T:Reload</translation>
    </message>
    <message>
        <source>Save Options</source>
        <translation>T:Save Options</translation>
    </message>
    <message>
        <source>File Location Information</source>
        <translation>T:File Location Information</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>T:&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Data</source>
        <translation>T:&amp;Data</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <translation>T:&amp;Move</translation>
    </message>
    <message>
        <source>&amp;Insert</source>
        <translation>T:&amp;Insert</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>T:&amp;Delete</translation>
    </message>
    <message>
        <source>Du&amp;plicate</source>
        <translation>T:Du&amp;plicate</translation>
    </message>
    <message>
        <source>&amp;Sort</source>
        <translation>T:&amp;Sort</translation>
    </message>
    <message>
        <source>&amp;Filter</source>
        <translation>T:&amp;Filter</translation>
    </message>
    <message>
        <source>&amp;Hide/Show</source>
        <translation>T:&amp;Hide/Show</translation>
    </message>
    <message>
        <source>&amp;Transpose</source>
        <translation>T:&amp;Transpose</translation>
    </message>
    <message>
        <source>&amp;Case</source>
        <translation>T:&amp;Case</translation>
    </message>
    <message>
        <source>&amp;Numbers</source>
        <translation>T:&amp;Numbers</translation>
    </message>
    <message>
        <source>Date and Time</source>
        <translation>T:Date and Time</translation>
    </message>
    <message>
        <source>Mu&amp;lti-cell</source>
        <translation>T:Mu&amp;lti-cell</translation>
    </message>
    <message>
        <source>Strin&amp;g Manipulation</source>
        <translation>T:Strin&amp;g Manipulation</translation>
    </message>
    <message>
        <source>&amp;Selection</source>
        <translation>T:&amp;Selection</translation>
    </message>
    <message>
        <source>Fi&amp;nd</source>
        <translation>T:Fi&amp;nd</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>T:&amp;View</translation>
    </message>
    <message>
        <source>&amp;Table Size</source>
        <translation>T:&amp;Table Size</translation>
    </message>
    <message>
        <source>&amp;Grid Size</source>
        <translation>T:&amp;Grid Size</translation>
    </message>
    <message>
        <source>&amp;Headers</source>
        <translation>T:&amp;Headers</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>T:&amp;Tools</translation>
    </message>
    <message>
        <source>&amp;Go To</source>
        <translation>T:&amp;Go To</translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation>T:&amp;Preferences</translation>
    </message>
    <message>
        <source>Contact &amp;Us</source>
        <translation>T:Contact &amp;Us</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>T:&amp;Help</translation>
    </message>
    <message>
        <source>Grid Appearance</source>
        <translation>T:Grid Appearance</translation>
    </message>
    <message>
        <source>Row and Column Labels</source>
        <translation>T:Row and Column Labels</translation>
    </message>
    <message>
        <source>&amp;Panes</source>
        <translation>T:&amp;Panes</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>T:Theme</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>T:Font</translation>
    </message>
    <message>
        <source>Open or Close the Sidebar (%1)</source>
        <translation>Seitenleiste an oder aus (%1)</translation>
    </message>
    <message>
        <source>Open or Close File Properties (%1)</source>
        <translation>Dateieigenschaften an oder aus (%1)</translation>
    </message>
    <message>
        <source>Console</source>
        <translation>Konsole</translation>
    </message>
    <message>
        <source>Text Editor</source>
        <translation>Texteditor</translation>
    </message>
</context>
<context>
    <name>Utilities</name>
    <message>
        <source>French</source>
        <translation>Französisch</translation>
    </message>
</context>
</TS>
