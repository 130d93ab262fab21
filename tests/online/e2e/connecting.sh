#!/usr/bin/env bash
# How the programs meet a broker they cannot use, before any screen: a malformed address or
# code is the usage and exit code 2; a broker that cannot be reached (nothing on the port, or
# a port that never answers), that fails TLS or refuses the login is one line on standard
# error and exit code 1, within the connection's bound; one that answers late within it is
# joined. The right CA file and the right password are taken: the invitation shows.
source "$(dirname "$0")/online_devices.bash"

# The bound of a connection attempt, and a busy machine's slack.
BOUND_SECONDS=8
SLACK_SECONDS=4

# run PROGRAM ARGUMENTS...: without a terminal; sets code, out, err and took (seconds).
run() {
    local program=$1 started=$SECONDS
    shift
    code=0
    env -u DROBBLETOP_BROKER -u DROBBLETOP_BROKER_PASSWORD -u DROBBLETOP_BROKER_CA "${run_env[@]}" \
        timeout 30 "$bin/$program" "$@" </dev/null >"$work/out" 2>"$work/err" || code=$?
    out=$(cat "$work/out") err=$(cat "$work/err") took=$((SECONDS - started))
}
run_env=()

# expect_line PROGRAM LINE ARGUMENTS...: exit code 1, nothing on standard output, the one line
# "PROGRAM: LINE" on standard error, within the bound.
expect_line() {
    local program=$1 line=$2
    shift 2
    run "$program" "$@"
    [ $code -eq 1 ] && [ -z "$out" ] && [ "$err" = "$program: $line" ] ||
        fail "$program $*: exit $code, stdout '$out', stderr '$err', expected '$program: $line'"
    [ $took -le $((BOUND_SECONDS + SLACK_SECONDS)) ] || fail "$program $*: the line came after $took s"
}

# expect_invitation ARGUMENTS...: the text edition gets to its invitation, in a terminal.
expect_invitation() {
    device_start invited "$txt_program" "$@"
    code_on invited > /dev/null
    device_stop invited
}

for program in drobbletop-txt drobbletop-gfx; do
    run "$program" --help
    usage=$out
    for arguments in "--online=ftp://127.0.0.1" "--online=mqtt://" "--online=mqtt://127.0.0.1:99999" \
        "--online=mqtt://ann:secret@127.0.0.1" "--online=mqtt://127.0.0.1 --join=K7QM-X2D9" \
        "--online=mqtt://127.0.0.1 --join=K7QM-X2D9-TRH4-BNW0" "--join=K7QM-X2D9-TRH4-BNW3" "--online" \
        "--online=mqtt://127.0.0.1 --computer" "--online=mqtt://127.0.0.1 --computer-first"; do
        run "$program" $arguments
        [ $code -eq 2 ] && [ -z "$out" ] && [ "$err" = "$usage" ] ||
            fail "$program $arguments: exit $code, stdout '$out', stderr '$err'"
    done
    expect_line "$program" "the broker cannot be reached" --online="mqtt://127.0.0.1:$(free_port)"
done

# A port that takes the connection and never answers.
silent_port=$(free_port)
/usr/bin/python3 -c 'import socket, sys, time
s = socket.socket(); s.bind(("127.0.0.1", int(sys.argv[1]))); s.listen(8); time.sleep(120)' "$silent_port" &
helpers+=($!)
wait_for_port "$silent_port" "the silent listener"
expect_line drobbletop-txt "the broker cannot be reached" --online="mqtt://127.0.0.1:$silent_port"

# TLS with a certificate of 127.0.0.1 from a throw-away CA: refused without that CA, or with it
# for another host's name; taken with it.
(
    cd "$work"
    openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=drobbletop-test-ca -keyout ca.key -out ca.crt
    openssl req -newkey rsa:2048 -nodes -subj /CN=127.0.0.1 -keyout server.key -out server.csr
    printf 'subjectAltName=IP:127.0.0.1\n' > san.ext
    openssl x509 -req -in server.csr -CA ca.crt -CAkey ca.key -CAcreateserial -days 1 -extfile san.ext -out server.crt
) > "$work/openssl.log" 2>&1 || fail "openssl could not make the test CA: $(cat "$work/openssl.log")"
broker_start "allow_anonymous true
cafile $work/ca.crt
certfile $work/server.crt
keyfile $work/server.key"
tls_line="TLS with the broker failed: its certificate does not check out against the system's store or DROBBLETOP_BROKER_CA"
expect_line drobbletop-txt "$tls_line" --online="mqtts://127.0.0.1:$broker_port"
run_env=(DROBBLETOP_BROKER_CA=/etc/ssl/certs/ca-certificates.crt)
expect_line drobbletop-gfx "$tls_line" --online="mqtts://127.0.0.1:$broker_port"
# The right CA, but the certificate is of another host (127.0.0.1, not the name localhost).
run_env=(DROBBLETOP_BROKER_CA="$work/ca.crt")
expect_line drobbletop-txt "$tls_line" --online="mqtts://localhost:$broker_port"
run_env=()
device_env=(DROBBLETOP_BROKER_CA="$work/ca.crt")
expect_invitation --online="mqtts://127.0.0.1:$broker_port"
device_env=()
broker_stop
broker_port=""

# A password file and no anonymous clients; the password from the environment only.
mosquitto_passwd -b -c "$work/passwords" ann 's3cret word' || fail "mosquitto_passwd failed"
broker_start "allow_anonymous false
password_file $work/passwords"
login_line="the broker refused the login (user name or DROBBLETOP_BROKER_PASSWORD)"
run_env=(DROBBLETOP_BROKER_PASSWORD=wrong-one)
expect_line drobbletop-txt "$login_line" --online="mqtt://ann@127.0.0.1:$broker_port"
expect_line drobbletop-gfx "$login_line" --online="mqtt://ann@127.0.0.1:$broker_port"
run_env=()
expect_line drobbletop-txt "$login_line" --online="mqtt://127.0.0.1:$broker_port"
device_env=("DROBBLETOP_BROKER_PASSWORD=s3cret word")
expect_invitation --online="mqtt://ann@127.0.0.1:$broker_port"
# The broker from the environment when --online has no value.
device_env+=(DROBBLETOP_BROKER="mqtt://ann@127.0.0.1:$broker_port")
expect_invitation --online
device_env=()

# A broker of anonymous clients again.
broker_stop
broker_port=""
broker_start

# A broker that answers each connection 4 s late (a proxy holds its CONNACK): within the
# bound, so the creator shows its invitation and a joiner takes its seat.
slow_port=$(free_port)
/usr/bin/python3 "$(dirname "$0")/cutting_proxy.py" "$slow_port" "$broker_port" 4 > "$work/proxy.log" 2>&1 &
helpers+=($!)
wait_for_port "$slow_port" "the slow proxy"
device_start slow-creator "$txt_program" --online="mqtt://127.0.0.1:$slow_port"
slow_code=$(code_on slow-creator)
device_start slow-joiner "$txt_program" --online="mqtt://127.0.0.1:$slow_port" --join="$slow_code"
wait_on slow-creator "_D_eutsch / _e_nglish"
wait_on slow-joiner "_D_eutsch / _e_nglish"
device_stop slow-creator
device_stop slow-joiner

# A code that names no game on this broker: a line on the screen until a key, exit code 1.
device_start lonely "$txt_program" --online="$(broker_url)" --join=K7QM-X2D9-TRH4-BNW3
wait_on lonely "No game with this code waits on this broker." 15
keys_to lonely x
expect_equal "exit code of a join without a game" "$(exit_of lonely)" 1
echo "PASS: online connecting"
