<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>QObject</name>
    <message>
        <source>Failed to play, click refresh</source>
        <translation>Lecture impossible, actualiser</translation>
    </message>
    <message>
        <source>Enable Talk</source>
        <translation>Parler activé</translation>
    </message>
</context>
<context>
    <name>qGuideView</name>
    <message>
        <source>Click ESC key to exit full screen</source>
        <translation>Échap pour quitter le plein écran</translation>
    </message>
</context>
</TS>
