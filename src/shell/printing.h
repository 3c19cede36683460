#pragma once
// The page's window.print(): the web view does nothing with it by itself.
// The host asks for a printer with the system's print dialog and prints the
// page as its print styles lay it out.
#include <QObject>
#include <QPointer>
#include <QString>
#include <memory>

class QPrinter;
class QPrintDialog;
class QWebEngineView;
class QWidget;

namespace ostrev {

class PagePrinter : public QObject {
  Q_OBJECT

 public:
  PagePrinter(QWebEngineView& view, QWidget& dialog_parent);
  ~PagePrinter() override;

  // Test builds: later print requests go straight to this PDF file, with no dialog.
  void print_to_file(const QString& pdf_path) { direct_pdf_ = pdf_path; }
  int finished_count() const { return finished_; }
  // The file the last print dialog offered before the user changed anything.
  QString default_pdf() const { return default_pdf_; }
  bool last_succeeded() const { return last_ok_; }

 signals:
  void printed(bool ok);

 private:
  void start();
  void print_on(QPrinter& printer);
  void finish(bool ok);

  QWebEngineView& view_;
  QWidget& dialog_parent_;
  std::unique_ptr<QPrinter> printer_;
  QPointer<QPrintDialog> dialog_;
  QString direct_pdf_;
  QString default_pdf_;
  bool busy_ = false;
  int finished_ = 0;
  bool last_ok_ = false;
};

}  // namespace ostrev
