<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CalPickForm</name>
    <message>
        <source>Month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Days of the week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Days of the month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Special Days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lunar Phases</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Today</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O &amp;K A Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Stay on top</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CalculatorForm</name>
    <message>
        <source>Display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decimal point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Divide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Equals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Trace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Math</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Square</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Square root</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Absolute value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whole part</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Stay on top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Drag n drop Calculator</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DayNamesForm</name>
    <message>
        <source>Special Days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Special days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O &amp;K A Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpForm</name>
    <message>
        <source>Topic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Topic title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Topic text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Topics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Exit help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New topic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search Topics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List of topics:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List of topics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yea ole programmer edit screen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK Fine</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainForm</name>
    <message>
        <source>Buf:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buffer view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Messages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O&amp;pen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save buffer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P&amp;rint buffer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;opy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Select all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find &amp;next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ring bell on new clip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;annotate Date and Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M&amp;inimize on startup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Keep history</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sh&amp;ow in tray</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capture &amp;selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paste after choosing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start &amp;with the desktop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calen&amp;dar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Calculator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;tay on top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PickerForm</name>
    <message>
        <source>File pattern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drives</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Directories</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Directories</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MkDir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chosen directories</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RemoteClient</name>
    <message>
        <source>%1 is not a buffer number (0 to %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the copy running for %1 is another user&apos;s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the copy running for %1 could not put buffer %2 on the clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>buffer %1 holds no text; the clipboard is left as it was</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the copy running for %1 is busy with other commands; try again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the copy for %1 is still starting (it may be showing a message); try again once its window is up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the copy running for %1 is of another version; quit it and start it again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no copy of Pastoro is running for %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot reach the copy running for %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the copy running for %1 did not answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>could not write the text out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the reply of the copy running for %1 broke off</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>app</name>
    <message>
        <source>You may only run one copy of </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The setup program must be executed first, and you may not setup into the same directory!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings file can&apos;t be read or created in this folder. Pastoro starts with default settings, and changes to them will not be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings file can&apos;t be read or created in this folder (%1). Pastoro starts with default settings, and changes to them will not be saved.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>calc</name>
    <message>
        <source>Can&apos;t divide by zero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter Note: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter path name or default to printer: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>calendar</name>
    <message>
        <source>Calendar Date Selection</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>clip</name>
    <message>
        <source> Chars.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not the active buffer!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No text selected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No text to delete.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing to paste!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not to same buffer!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too large to change here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This file already exists enter new filename: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>written to </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No text selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File over 1 MiB: not opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line too long: not opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find text:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Found past the part shown.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy over 512 MiB: not captured.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Search...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pastoro: choose a clip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type to filter, 0-9 to choose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buffers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First lines of the buffer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Alt+V is taken by another program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No tray on this desktop.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wayland copies need the focus.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This desktop may let Pastoro see copies made in Wayland programs only while one of its windows has the focus (some pass them on anyway); copies in X11 programs are always seen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wayland clipboard lost: using X11.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The compositor ended Pastoro&apos;s access to its clipboard. The X11 clipboard is watched now: copies in Wayland programs may reach it only while a Pastoro window has the focus.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No printer is set up.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printer did not accept the job.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not printed: the printer failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printer did not answer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History damaged: part restored</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History can&apos;t be kept here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Newer history file left alone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings could not be saved to %1; the file there is left as it was.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings could not be saved to %1 (%2); the file there is left as it was.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The desktop&apos;s autostart entry could not be changed (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buffer </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drag and drop to LPT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Found in buffer %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Focus to Buffer </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Focus buffer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut from Buffer </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy from Buffer </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste to  Buffer </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select all in Buffer </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Buffer </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, buffer %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buffer %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length of buffer %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buf:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Part:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only the beginning of this buffer is shown, read-only; the whole buffer is kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clips: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pastoro: %1 clips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pastoro: 1 clip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show &amp;Pastoro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>help</name>
    <message>
        <source>Creating Help file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You must provide a title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t open help for append</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The help file is now written in UTF-8 throughout, so it can hold the new topic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t open help file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t create help file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t read the file to import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t start the text editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pastoro help</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>picker</name>
    <message>
        <source>Enter Directory Name: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter directory path:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
