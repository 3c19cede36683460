#include "shell/printing.h"

#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QStandardPaths>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <iostream>

#include "core/app_config.h"
#include "core/print_file.h"

namespace ostrev {
namespace {

// Left to itself the print dialog offers "print.pdf" in the folder the program
// was started from. The page names its printout through its title, as a
// browser names a saved page; the name goes to the user's documents.
QString default_pdf_path(const QString& page_title) {
  const std::string name = print_file_name(page_title.toStdString(), config::kApplicationName);
  const std::vector<std::string> folders = {
      QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation).toStdString(),
      QStandardPaths::writableLocation(QStandardPaths::DownloadLocation).toStdString(),
      QDir::homePath().toStdString()};
  const auto is_folder = [](const std::string& folder) {
    return QDir(QString::fromStdString(folder)).exists();
  };
  return QDir::toNativeSeparators(
      QString::fromStdString(print_file_path(folders, is_folder, name)));
}

}  // namespace

PagePrinter::PagePrinter(QWebEngineView& view, QWidget& dialog_parent)
    : QObject(&view), view_(view), dialog_parent_(dialog_parent) {
  connect(view_.page(), &QWebEnginePage::printRequested, this, &PagePrinter::start);
  connect(&view_, &QWebEngineView::printFinished, this, &PagePrinter::finish);
  connect(view_.page(), &QWebEnginePage::pdfPrintingFinished, this,
          [this](const QString&, bool ok) { finish(ok); });
}

PagePrinter::~PagePrinter() = default;

void PagePrinter::start() {
  // One print at a time; a second request while the dialog is open or the
  // engine is printing is dropped rather than queued behind it.
  if (busy_) return;
  busy_ = true;
  printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
  printer_->setPageSize(QPageSize(QPageSize::A4));
  if (!direct_pdf_.isEmpty()) {
    printer_->setOutputFormat(QPrinter::PdfFormat);
    printer_->setOutputFileName(direct_pdf_);
    print_on(*printer_);
    return;
  }
  const QString pdf = default_pdf_path(view_.page()->title());
  if (!pdf.isEmpty()) {
    // The job's name; a system "print to PDF" printer names its file after it.
    printer_->setDocName(QFileInfo(pdf).completeBaseName());
#if !defined(Q_OS_WIN) && !defined(Q_OS_MACOS)
    // Qt's own dialog offers the printer's output file. The native dialogs
    // refuse a printer that already writes a file, and ask for one themselves.
    printer_->setOutputFileName(pdf);
#endif
  }
  default_pdf_ = pdf;
  // Not exec(): the page and its timers go on while the dialog is open.
  auto* dialog = new QPrintDialog(printer_.get(), &dialog_parent_);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->setWindowModality(Qt::WindowModal);
  dialog_ = dialog;
  connect(dialog, &QPrintDialog::finished, this, [this](int result) {
    if (result == QDialog::Accepted) {
      print_on(*printer_);
    } else {
      busy_ = false;
      printer_.reset();
    }
  });
  dialog->open();
}

void PagePrinter::print_on(QPrinter& printer) {
  // A PDF file is written by the engine itself, so its text stays text; a
  // printer gets the pages drawn by the view.
  if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
    view_.page()->printToPdf(printer.outputFileName(), printer.pageLayout());
  } else {
    view_.print(&printer);
  }
}

void PagePrinter::finish(bool ok) {
  if (!busy_) return;
  busy_ = false;
  printer_.reset();
  ++finished_;
  last_ok_ = ok;
  emit printed(ok);
  if (!ok) {
    std::cerr << "Ostrev: printing the page failed\n";
    auto* box = new QMessageBox(QMessageBox::Warning, QString::fromLatin1(config::kApplicationName),
                                QStringLiteral("Nie udało się wydrukować strony."), QMessageBox::Ok,
                                &dialog_parent_);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
  }
}

}  // namespace ostrev
