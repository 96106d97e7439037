#pragma once

#include <QString>

namespace kd::test {

// One key and self-signed certificate for localhost and 127.0.0.1 per test process, made by
// openssl on first use: the local SMTP and HTTPS servers show it, and a client that trusts it
// (by the file) verifies them.
struct TestCertificate
{
    QString cert; // PEM file
    QString key;  // PEM file
    bool ok = false;

    static const TestCertificate &get();
};

} // namespace kd::test
