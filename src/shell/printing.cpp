#include "shell/printing.h"

#include <QMessageBox>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <iostream>

#include "core/app_config.h"

namespace ostrev {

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
