#include "publish/FtpAddress.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace pagestead {
namespace {

using Scheme = FtpAddress::Scheme;

TEST(FtpAddressTest, ReadsTheSchemeHostAndPort)
{
    const struct {
        std::string text;
        Scheme scheme;
        std::string host;
        int port;
    } cases[] = {
        {"ftp.example.com", Scheme::Ftp, "ftp.example.com", 0},
        {"  ftp.example.com  ", Scheme::Ftp, "ftp.example.com", 0},
        {"ftp://ftp.example.com/", Scheme::Ftp, "ftp.example.com", 0},
        {"FTPS://files.example.com:2121", Scheme::Ftps, "files.example.com", 2121},
        {"sftp://[::1]:22", Scheme::Sftp, "[::1]", 22},
        {"[2001:db8::7]", Scheme::Ftp, "[2001:db8::7]", 0},
        {"127.0.0.1:21", Scheme::Ftp, "127.0.0.1", 21},
    };
    for (const auto& c : cases) {
        FtpAddress address;
        std::string error;
        ASSERT_TRUE(FtpAddress::Parse(c.text, address, error)) << c.text << ": " << error;
        EXPECT_EQ(address.scheme, c.scheme) << c.text;
        EXPECT_EQ(address.host, c.host) << c.text;
        EXPECT_EQ(address.port, c.port) << c.text;
    }
}

TEST(FtpAddressTest, RefusesWhatIsNoServerAddressWithoutRepeatingIt)
{
    const struct {
        std::string text;
        std::string reason;
    } cases[] = {
        {"http://example.com", "must be a host name, or start with ftp://"},
        {"ftp://example.com/www", "holds a folder"},
        {"ftp://anna:secret@example.com", "holds a user name"},
        {"example.com:0", "port"},
        {"example.com:99999", "port"},
        {"example.com:", "port"},
        {"example.com:21:22", "port"},
        {"exa mple.com", "no valid host"},
        {"ftp://", "no valid host"},
        {"[::1", "unclosed"},
        {"[::1]x", "after its"},
    };
    for (const auto& c : cases) {
        FtpAddress address;
        std::string error;
        EXPECT_FALSE(FtpAddress::Parse(c.text, address, error)) << c.text;
        EXPECT_THAT(error, ::testing::HasSubstr(c.reason)) << c.text;
        EXPECT_THAT(error, ::testing::Not(::testing::HasSubstr("secret"))) << c.text;
    }
}

}  // namespace
}  // namespace pagestead
