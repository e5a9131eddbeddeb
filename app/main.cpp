// Start-up: until the windows exist, the program states what it is and exits.

#include "Product.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(ProductInfo.LongProductName);
    QTextStream(stdout) << ProductInfo.ShortProductName << " - Version " << ProductInfo.Version << Qt::endl;
    return 0;
}
