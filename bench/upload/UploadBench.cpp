// One upload of a folder with the program's own upload (the libcurl transfer on one
// connection), timed: bench/upload/run.sh compares it with curl sending the same files.
//
//   UploadBench FOLDER ADDRESS LOGIN DESTINATION   (the password on standard input)
//
// Prints the seconds the upload took; exits non-zero when it did not complete.
#include "publish/CurlTransfer.h"
#include "publish/FtpUpload.h"

#include <chrono>
#include <cstdio>
#include <iostream>
#include <string>

namespace {

class QuietMessages final : public pagestead::MessageService {
public:
    Answer Show(const std::string& text, Icon, Buttons) override
    {
        std::cerr << text << '\n';
        return Answer::Abort;
    }
};

class NoProgress final : public pagestead::UploadProgress {
public:
    void Show(const std::string&, int, int) override {}
    void Hide() override {}
};

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 5) {
        std::cerr << "usage: UploadBench FOLDER ADDRESS LOGIN DESTINATION < password\n";
        return 2;
    }
    std::string password;
    std::getline(std::cin, password);
    pagestead::UploadSettings settings{argv[2], argv[3], password, argv[4], argv[1]};
    pagestead::CurlTransfer transfer({settings.address, settings.login, settings.password, {}, {}});
    QuietMessages messages;
    NoProgress progress;
    pagestead::FtpUpload upload(transfer, messages, progress);
    const auto start = std::chrono::steady_clock::now();
    // The success message goes to standard error, like every other.
    const auto result = upload.StartUpload(settings);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    std::printf("%.3f\n", took.count());
    return result == pagestead::UploadResult::Completed ? 0 : 1;
}
