/*
 * Builds the box with the program's name and version and returns without waiting for it to be
 * closed.
 */
#include <QMessageBox>
#include <QString>

#include "platform/application/Application.h"

namespace platform {

void Application::ShowAboutPanel() {
    auto* box = new QMessageBox(
        QMessageBox::Information, "Tintwell",
        QString("<b>Tintwell</b><br>バージョン %1").arg(QString::fromStdString(Version())),
        QMessageBox::Ok);
    // No pointer to the box is kept, so closing it has to free it.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setObjectName("AboutPanel");
    box->setModal(false);
    box->show();
}

}  // namespace platform
