// Saving and printing on Qt: the bitmap's pixels become a QImage without a
// copy, which Qt encodes or paints onto the printer's page.
#include "toolkit/Pictures.h"

#include "toolkit/Translation.h"

#include <QCoreApplication>

#include "toolkit/Forms.h"
#include "toolkit/qt/FullScreen.h"

#include <QBuffer>
#include <QFileDialog>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include <stdexcept>

namespace tk {

std::function<std::string(const std::string&)> ChooseSaveFile;
std::function<std::string()> ChoosePrintFile;

namespace {

QImage ImageOf(const TBitmap& picture) {
    if (picture.Width() == 0 || picture.Height() == 0)
        return {};
    return QImage(reinterpret_cast<const uchar*>(picture.ScanLine(0)), picture.Width(),
                  picture.Height(), picture.Width() * 4, QImage::Format_RGB32);
}

// The page: the picture at the top, scaled to the width (and to the height
// the lines leave), the lines under it.
void PaintPage(QPrinter& printer, const QImage& image, const std::vector<std::string>& lines) {
    QPainter painter;
    if (!painter.begin(&printer))
        throw std::runtime_error(Translated("Der Drucker lässt sich nicht öffnen."));
    const QRect page = painter.viewport();
    const QFontMetrics metrics(painter.font(), &printer);
    const int lineHeight = metrics.lineSpacing();
    const int textHeight = lineHeight * (static_cast<int>(lines.size()) + 1);
    QSize size = image.size().scaled(page.width(), page.height() - textHeight, Qt::KeepAspectRatio);
    painter.drawImage(QRect(QPoint(0, 0), size), image);
    int y = size.height() + lineHeight;
    for (const std::string& line : lines) {
        painter.drawText(QRect(0, y, page.width(), lineHeight), Qt::AlignLeft | Qt::AlignVCenter,
                         QString::fromStdString(line));
        y += lineHeight;
    }
    if (!painter.end())
        throw std::runtime_error(Translated("Das Drucken ist misslungen."));
}

} // namespace

std::string PngBytes(const TBitmap& picture) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!ImageOf(picture).save(&buffer, "PNG"))
        throw std::runtime_error(Translated("Das Bild lässt sich nicht als PNG schreiben."));
    return bytes.toStdString();
}

std::string AskPngFileName(TForm& parent, const std::string& title, const std::string& suggested) {
    if (ChooseSaveFile)
        return ChooseSaveFile(suggested);
    return QFileDialog::getSaveFileName(
               DialogParent(parent.Widget()), QString::fromStdString(title),
               QString::fromStdString(suggested), QStringLiteral("PNG (*.png)"))
        .toStdString();
}

bool PrintPicture(TForm& parent, const std::string& jobName, const TBitmap& picture,
                  const std::vector<std::string>& lines) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QString::fromStdString(jobName));
    if (ChoosePrintFile) {
        const std::string file = ChoosePrintFile();
        if (file.empty())
            return false;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(file));
    } else {
        QPrintDialog dialog(&printer, DialogParent(parent.Widget()));
        if (dialog.exec() != QDialog::Accepted)
            return false;
    }
    PaintPage(printer, ImageOf(picture), lines);
    return true;
}

} // namespace tk
