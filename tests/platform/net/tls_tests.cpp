/*
 * Runs a real TLS handshake inside one process: an HTTPS server on the loopback address answers
 * from a background thread, while the test thread drives the transport by polling it. The server's
 * certificate is generated on the spot and is its own issuer, so the request must end as a
 * connection error with an empty body. Order matters: the port is known after binding, the server
 * must be running before the request starts, and it must be stopped before its thread is joined.
 */
#include "platform/net/http.h"

#include "platform/base/files.h"
#include "support/temporary_folder.h"

#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <gtest/gtest.h>

#include <memory>
#include <thread>

namespace {

using Platform::Http::ErrorKind;
using Platform::Http::Request;
using Platform::Http::Transport;

// Writes a fresh self-signed certificate for 127.0.0.1 and its key as PEM files.
void WriteSelfSignedCertificate(const std::filesystem::path& certificate, const std::filesystem::path& key) {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> pair(EVP_EC_gen("P-256"), &EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> x509(X509_new(), &X509_free);
    // A failed ASSERT returns from this helper alone; the test itself goes on and notices through
    // the server's is_valid().
    ASSERT_TRUE(pair && x509);
    ASN1_INTEGER_set(X509_get_serialNumber(x509.get()), 1);
    // Valid from now for 3600 seconds, so the dates give the client no reason to refuse it.
    X509_gmtime_adj(X509_getm_notBefore(x509.get()), 0);
    X509_gmtime_adj(X509_getm_notAfter(x509.get()), 3600);
    X509_set_pubkey(x509.get(), pair.get());
    X509_NAME* name = X509_get_subject_name(x509.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
    // Issuer equals subject and the signature uses the certificate's own key, which is what makes
    // it self-signed.
    X509_set_issuer_name(x509.get(), name);
    ASSERT_GT(X509_sign(x509.get(), pair.get(), EVP_sha256()), 0);
    const auto write = [](const std::filesystem::path& path, const auto& writer) {
        const std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new(BIO_s_mem()), &BIO_free);
        writer(bio.get());
        char* data = nullptr;
        const long size = BIO_get_mem_data(bio.get(), &data);
        // BIO_get_mem_data points into the BIO's own buffer, so the bytes are copied by size
        // before the BIO is freed.
        Platform::Files::WriteFileAtomically(path, std::string(data, static_cast<std::size_t>(size)));
    };
    write(certificate, [&](BIO* bio) { PEM_write_bio_X509(bio, x509.get()); });
    // No cipher is passed, so the key is written unencrypted and the server can load it without a
    // passphrase.
    write(key, [&](BIO* bio) { PEM_write_bio_PrivateKey(bio, pair.get(), nullptr, nullptr, 0, nullptr, nullptr); });
}

TEST(HttpTls, AnUntrustedCertificateIsRefused) {
    const TestSupport::TemporaryFolder folder;
    WriteSelfSignedCertificate(folder / "certificate.pem", folder / "key.pem");
    httplib::SSLServer server((folder / "certificate.pem").c_str(), (folder / "key.pem").c_str());
    ASSERT_TRUE(server.is_valid());
    server.set_keep_alive_max_count(1);
    server.Get("/", [](const httplib::Request&, httplib::Response& response) { response.set_content("secret", "text/plain"); });
    const int port = server.bind_to_any_port("127.0.0.1");
    std::thread thread([&] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();

    Transport transport([] { return 0.0; });
    const auto request = Request::Get("https://127.0.0.1:" + std::to_string(port) + "/");
    transport.Start(request);
    // Bounded at 400 waits of up to 0.01 s, about 4 seconds, so a request that hangs fails the
    // check below instead of blocking the run.
    for (int round = 0; round < 400 && !request->IsDone(); ++round) transport.WaitAndPoll(0.01);
    server.stop();
    // Joined before the first ASSERT after the request: an early return with a joinable
    // std::thread would terminate the process.
    thread.join();

    ASSERT_TRUE(request->IsDone());
    EXPECT_EQ(request->Error(), ErrorKind::ConnectionError);
    EXPECT_EQ(request->ErrorText(), "Unable to complete SSL connection");
    EXPECT_EQ(request->Body(), "");
}

}  // namespace
