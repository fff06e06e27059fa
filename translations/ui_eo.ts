<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="eo_001" sourcelanguage="ja">
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Drive</source>
        <translation>Disko</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Dosiero</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Nekonata</translation>
    </message>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>Dosierujo</translation>
    </message>
    <message>
        <source>File Folder</source>
        <comment>Match Windows Explorer</comment>
        <translation>Dosierujo</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <comment>All other platforms</comment>
        <translation>Ligilo</translation>
    </message>
    <message>
        <source>Alias</source>
        <comment>macOS Finder</comment>
        <translation>Alinomo</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>Serĉi en:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>Dosier&amp;nomo:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Dosiertipo:</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Malfermi</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Konservi</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Ĉiuj dosieroj (*)</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>Lastatempaj lokoj</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Reen</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Iri reen</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Antaŭen</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>Iri antaŭen</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Supra dosierujo</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>Iri al la supra dosierujo</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Krei novan dosierujon</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>Krei novan dosierujon ĉi tie</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Lista vido</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>Ŝanĝi al lista vido</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Detala vido</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>Ŝanĝi al detala vido</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>Flanka panelo</translation>
    </message>
    <message>
        <source>List of places and bookmarks</source>
        <translation>Listo de lokoj kaj legosignoj</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Dosieroj</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Alinomi</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Forigi</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>Montri kaŝi&amp;tajn dosierojn</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>Nova &amp;dosierujo</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nova dosierujo</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Forigi el la listo</translation>
    </message>
    <message>
        <source>Show </source>
        <translation>Montri kolumnon </translation>
    </message>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
La dosierujo ne troviĝis.
Bonvolu kontroli, ĉu la nomo de la dosierujo estas ĝusta.</translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
La dosiero ne troviĝis.
Bonvolu kontroli, ĉu la dosiernomo estas ĝusta.</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 jam ekzistas.
Ĉu anstataŭigi ĝin?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Forigi</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is write protected.
Do you want to delete it anyway?</source>
        <translation>„%1“ estas protektita kontraŭ skribado.
Ĉu tamen forigi ĝin?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &apos;%1&apos;?</source>
        <translation>Ĉu vi certe volas forigi „%1“?</translation>
    </message>
    <message>
        <source>Could not delete directory.</source>
        <translation>Ne eblis forigi la dosierujon.</translation>
    </message>
    <message>
        <source>Alt+Left</source>
        <translation>Alt+Left</translation>
    </message>
    <message>
        <source>Alt+Right</source>
        <translation>Alt+Right</translation>
    </message>
    <message>
        <source>Alt+Up</source>
        <translation>Alt+Up</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Name</source>
        <translation>Nomo</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Grando</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Dato de ŝanĝo</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Komputilo</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>Mia komputilo</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>All other platforms</comment>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Kind</source>
        <comment>Match OS X Finder</comment>
        <translation>Speco</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Malfari</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Refari</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Tondi</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopii</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Alglui</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Forigi</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Elekti ĉion</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>Bone</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Nuligi</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Jes</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Ne</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermi</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Malfermi</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Konservi</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apliki</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Helpo</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Forĵeti</translation>
    </message>
</context>
<context>
    <name>QScrollBar</name>
    <message>
        <source>Scroll here</source>
        <translation>Rulumi ĝis ĉi tie</translation>
    </message>
    <message>
        <source>Left edge</source>
        <translation>Al la maldekstra rando</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Al la supra rando</translation>
    </message>
    <message>
        <source>Right edge</source>
        <translation>Al la dekstra rando</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Al la malsupra rando</translation>
    </message>
    <message>
        <source>Page left</source>
        <translation>Unu paĝon maldekstren</translation>
    </message>
    <message>
        <source>Page up</source>
        <translation>Unu paĝon supren</translation>
    </message>
    <message>
        <source>Page right</source>
        <translation>Unu paĝon dekstren</translation>
    </message>
    <message>
        <source>Page down</source>
        <translation>Unu paĝon malsupren</translation>
    </message>
    <message>
        <source>Scroll left</source>
        <translation>Rulumi maldekstren</translation>
    </message>
    <message>
        <source>Scroll up</source>
        <translation>Rulumi supren</translation>
    </message>
    <message>
        <source>Scroll right</source>
        <translation>Rulumi dekstren</translation>
    </message>
    <message>
        <source>Scroll down</source>
        <translation>Rulumi malsupren</translation>
    </message>
</context>
<context>
    <name>tolvanir::Application</name>
    <message>
        <source> 実行中</source>
        <translation>Tolvanir jam funkcias.</translation>
    </message>
</context>
<context>
    <name>tolvanir::DownloadBand</name>
    <message>
        <source>ダウンロードの進み具合</source>
        <translation>Progreso de la elŝuto</translation>
    </message>
</context>
</TS>
