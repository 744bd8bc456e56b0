#pragma once

#include <QString>

// Reports leaving the app: opened in the viewer, handed to mail, and copied to the public
// documents folder.
class ShareFile {
public:
    static void OpenPDF(const QString& path);
    static void SendPDF(const QString& path);
    // Copies the report into "TAMRIK" in the public documents folder, under a numbered name
    // when its own is taken (an existing file is never overwritten), and registers the copy
    // as "application/pdf". The copy's path, or empty (logged) when it could not be made.
    static QString CopyFileToPublicStorage(const QString& sourcePath);
    // The first of filename.pdf, filename(1).pdf, filename(2).pdf, ... not in the folder.
    static QString AddNumberIfExists(const QString& filename, const QString& newfolder);
};
